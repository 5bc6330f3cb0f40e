/*
 * Reads JSON texts into trees of named nodes and compares these with what is expected, mostly by
 * parsing with one helper and writing the tree back as a short outline with another. Damaged, very
 * deep and very large texts go the same way, since the reader keeps what it could read. The last
 * tests work on the tree itself: they add nodes, parse into it again, drop it and measure the
 * heap.
 */
#include "core/formats/CParseJSON.h"

#include "tests/support/RepeatedText.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <malloc.h>

namespace
{
// ParseObject moves position along as it reads, so the check below holds each parse made through
// here, cut and damaged texts included, to the bounds of its text.
CParseJSON Parse(const ZoString& text)
{
    CParseJSON json;
    int position = 0;
    CParseJSON::ParseObject(text, position, json.GetRoot());
    EXPECT_LE(position, text.GetLength());
    return json;
}

// The children as "name=value;" or "name(children)".
ZoString Outline(const CParseJSON::CNode& node)
{
    ZoString outline;
    for (const CParseJSON::CNode* child : node.GetChildren())
    {
        // The child count alone decides the form, so an empty object, an empty array, null and an
        // empty string all come out as "a=;".
        if (child->GetChildCount() > 0)
            outline.AppendFormat(L"%s(%s)", child->GetName(), Outline(*child));
        else
            outline.AppendFormat(L"%s=%s;", child->GetName(), child->GetValue());
    }
    return outline;
}

void ExpectOutlines(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> cases)
{
    for (const auto& [text, outline] : cases)
        EXPECT_EQ(Outline(Parse(text).GetRoot()), outline) << text;
}
} // namespace

TEST(CParseJSON, BuildsATreeOfTexts)
{
    ExpectOutlines({
        {L"{}", L""},
        {LR"({ "a" : -1.5e3 , "b":true,"c":"x, y]" })", L"a=-1.5e3;b=true;c=x, y];"},
        {LR"({"a":null,"b":NULL,"c":"null","d":null })", L"a=;b=;c=null;d=null;"},
        {LR"({"list":[1, "x" , {"a":2} , 3],"o":{"p":{"q":4}},"z":5})", L"list(0=1;1=x;2(a=2;)3=3;)o(p(q=4;))z=5;"},
        {LR"({"a":{ },"b":[ ],"c":[{ }, 1 ],"d":2})", L"a=;b=;c(0=;1=1;)d=2;"},
        {LR"({"m":[[1,2], [], [[3]]],"z":4})", L"m(0(0=1;1=2;)1=;2(0(0=3;)))z=4;"},
    });
}

TEST(CParseJSON, UnescapesKeysAndValuesOnce)
{
    ExpectOutlines({
        {LR"({"a":"\"\u0041\t\/"})", L"a=\"A\t/;"},
        {LR"({"a":"c:\\","b":1})", L"a=c:\\;b=1;"},
        {LR"({"K\u00fcche":1,"\"":2})", L"Küche=1;\"=2;"},
        {LR"({"a":"\\u0041","b":"\u005Cn"})", L"a=\\u0041;b=\\n;"},
    });
}

TEST(CParseJSON, KeepsWhatCameBeforeTheDamage)
{
    // A string without its closing quote is dropped while the name before it stays, hence "b=;"
    // for the cut value. Containers left open keep the elements read so far, and a bare word where
    // a name belongs adds nothing.
    ExpectOutlines({
        {LR"({"a")", L"a=;"},
        {LR"({"a":1,"b":"cut)", L"a=1;b=;"},
        {LR"({"a":"cut")", L"a=;"},
        {LR"({"a":[1,{"b":2)", L"a(0=1;1(b=2;))"},
        {LR"({"a":1,junk})", L"a=1;"},
    });

    // The shortest prefix, 11 characters, ends with the comma behind the 1, so the first value is
    // complete in each prefix tried, wherever the cut falls.
    const ZoString reply = LR"({"first":1,"a":[{"b":"c\\\u0041"},[null, 2]], "d" : { }})";
    for (int length = 11; length <= reply.GetLength(); ++length)
        EXPECT_EQ(Parse(reply.Left(length)).GetRoot().GetChildValue(L"first"), L"1") << length;
}

TEST(CParseJSON, EndsQuietlyBeyondItsDepthLimit)
{
    for (const wchar_t* level : {L"[", L"{\"0\":"})
    {
        const CParseJSON json = Parse(L"{\"kept\":1,\"0\":" + RepeatedText(level, 200'000));
        EXPECT_EQ(json.GetRoot().GetChildValue(L"kept"), L"1");
        EXPECT_NE(json.FindNode(RepeatedText(L"0\\", CParseJSON::kMaxDepth - 1)), nullptr);
        EXPECT_EQ(json.FindNode(RepeatedText(L"0\\", CParseJSON::kMaxDepth)), nullptr);
    }
}

// The member "a" is a node, and so is each of its members. They all have one name and one value, which the reader
// shares: each element of an array would have a name of its own, and a million names take long under a checking heap.
TEST(CParseJSON, EndsAtItsNodeLimitAndSaysSo)
{
    const auto membersRead = [](int members) {
        const CParseJSON json = Parse(L"{\"a\":{" + RepeatedText(L"\"m\":0,", members - 1) + L"\"m\":0}}");
        return json.FindNode(L"a")->GetChildCount();
    };
    EXPECT_EQ(membersRead(CParseJSON::kMaxNodes - 1), CParseJSON::kMaxNodes - 1);
    EXPECT_TRUE(TestHost::GetLog().empty());

    EXPECT_EQ(membersRead(CParseJSON::kMaxNodes + 100), CParseJSON::kMaxNodes - 1);
    EXPECT_TRUE(TestHost::HasLogged(L"CParseJSON::ParseObject", L"more than 1000000 values"));
}

TEST(CParseJSON, LooksUpPathsIgnoringCase)
{
    CParseJSON json = Parse(LR"({"result":{"a":{"name":"Kitchen"},"A":2},"list":[1,"x"],"":"nameless"})");
    const CParseJSON::CNode& root = json.GetRoot();

    EXPECT_EQ(json.FindNode(L""), &root);
    EXPECT_EQ(json.FindNode(L"RESULT\\a\\"), root.FindChild(L"result")->GetChildren()[0]);
    EXPECT_EQ(json.FindNode(L"missing\\a"), nullptr);
    EXPECT_EQ(json.FindNode(L"result")->GetValue(L"a\\NAME"), L"Kitchen");
    EXPECT_EQ(root.GetValue(L"missing\\name"), L"");
    EXPECT_EQ(root.GetValue(L""), L"nameless");
    EXPECT_TRUE(root.HasValue(L"list", L"X"));
    EXPECT_FALSE(root.HasValue(L"missing", L"x"));
    EXPECT_THAT(root.GetValues(L"list"), testing::ElementsAre(L"1", L"x"));

    json.Reset();
    EXPECT_EQ(json.FindNode(L"result"), nullptr);
}

TEST(CParseJSON, ParseValueMovesPastOneComma)
{
    const ZoString text = LR"( "a" , 12 ])";
    int position = 0;
    EXPECT_EQ(CParseJSON::ParseValue(text, position), L"a");
    EXPECT_EQ(CParseJSON::ParseValue(text, position), L"12");
    EXPECT_EQ(text.Mid(position), L"]");
}

TEST(CParseJSON, ReadsEveryTextOfALongReplyAsItStands)
{
    // Far more distinct texts than a reply usually repeats, many of them alike but for their ends, and each
    // repeated at a distance.
    constexpr int kRecords = 3000;
    // Record 701, for example, has the name Room 1, the number 1 and, once unescaped, the text
    // A701. Names recur after 700 records and numbers after 7. The comma behind the final record
    // must not add a child, or the count of 3000 fails.
    ZoString reply = L"{";
    for (int record = 0; record < kRecords; ++record)
        reply.AppendFormat(LR"("r%d":{"name":"Room %d","n":%d,"e":"\u0041%d"},)", record, record % 700, record % 7,
                           record);
    reply += L"}";

    const CParseJSON json = Parse(reply);
    ASSERT_EQ(json.GetRoot().GetChildCount(), kRecords);
    for (int record = 0; record < kRecords; ++record)
    {
        const CParseJSON::CNode* node = json.FindNode(ZoString::Format(L"r%d", record));
        ASSERT_NE(node, nullptr) << record;
        EXPECT_EQ(node->GetChildValue(L"name"), ZoString::Format(L"Room %d", record % 700)) << record;
        EXPECT_EQ(node->GetChildValue(L"n"), ZoString::FromInt64(record % 7)) << record;
        EXPECT_EQ(node->GetChildValue(L"e"), ZoString::Format(L"A%d", record)) << record;
    }
}

TEST(CParseJSON, CopiesOfItsTextsOutliveTheTree)
{
    ZoString name;
    ZoStringArray values;
    {
        const ZoString big(std::wstring(3000, L'x'));
        const CParseJSON json = Parse(ZoString::Format(LR"({"a":{"name":"Kitchen","list":[1,"x"],"big":"%s"}})", big));
        name = json.FindNode(L"a")->GetChildValue(L"name");
        values = json.GetRoot().GetValues(L"a\\list");
        EXPECT_EQ(json.GetRoot().GetValue(L"a\\big"), big);
    }
    EXPECT_EQ(name, L"Kitchen");
    EXPECT_THAT(values, testing::ElementsAre(L"1", L"x"));
}

TEST(CParseJSON, ATreeTakesMoreChildrenAfterAParse)
{
    CParseJSON json;
    json.GetRoot().AddChild(std::make_unique<CParseJSON::CNode>(L"first", L"1"));
    int position = 0;
    CParseJSON::ParseObject(LR"({"list":[1,2],"n":{}})", position, json.GetRoot());

    // Into a list that a reader made, and into one of its nodes as the parent of another reply.
    CParseJSON::CNode& list = *json.GetRoot().GetChildren()[1];
    for (int element = 2; element < 6; ++element)
        list.AddChild(std::make_unique<CParseJSON::CNode>(ZoString::FromInt64(element), L"more"));
    // Each parse starts where position stands, and the one above has moved it. Child 2 is n, read
    // as an empty object, which now gets a child of its own.
    position = 0;
    CParseJSON::ParseObject(LR"({"k":"v"})", position, *json.GetRoot().GetChildren()[2]);

    EXPECT_EQ(Outline(json.GetRoot()), L"first=1;list(0=1;1=2;2=more;3=more;4=more;5=more;)n(k=v;)");
}

// A tree gives back all that it took when it goes, whether it holds only what its reader made or also nodes from
// elsewhere.
TEST(CParseJSON, GivesBackWhatItTookWhenItGoes)
{
    const auto bytesInUse = [] {
        std::size_t bytes = 0;
        // A zeroed entry makes HeapWalk begin at the start of the heap; each call then moves on
        // from there.
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(reinterpret_cast<HANDLE>(::_get_heap_handle()), &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        return bytes;
    };
    ZoString reply = L"{";
    for (int record = 0; record < 200; ++record)
        reply.AppendFormat(LR"("r%d":{"name":"Lamp \"%d\"","list":[%d,[1,2],{"a":"x"}],"big":"%s"},)", record, record,
                           record, RepeatedText(L"y", 300));
    reply += L"}";
    const auto readAndDrop = [&](bool addForeignNodes) {
        CParseJSON json = Parse(reply);
        if (!addForeignNodes)
            return;
        CParseJSON::CNode& list = *json.FindNode(L"r7")->GetChildren()[1];
        list.AddChild(std::make_unique<CParseJSON::CNode>(L"3", L"more"));
        int position = 0;
        CParseJSON::ParseObject(LR"({"k":["v"]})", position, list);
    };

    for (const bool addForeignNodes : {false, true})
    {
        // One round runs before the baseline so that memory kept after a first use does not count
        // as lost. Twenty more rounds add up small losses: with 4096 bytes allowed, about 205
        // bytes lost per read are enough to fail.
        readAndDrop(addForeignNodes);
        const std::size_t before = bytesInUse();
        for (int read = 0; read < 20; ++read)
            readAndDrop(addForeignNodes);
        EXPECT_LE(bytesInUse(), before + 4096) << addForeignNodes;
    }
}
