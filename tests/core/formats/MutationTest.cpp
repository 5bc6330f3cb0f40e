// Damaged outside data, fed to every reader of the core library. A reader may read it as it likes, but it must end,
// stay inside its text and leave its own structures consistent; in the checked build the guarded heap also catches
// every read or write beyond a block.

#include "core/ZoPropertyMap.h"
#include "core/containers/ZoBuffer.h"
#include "core/containers/ZoStringArray.h"
#include "core/files/ZoFilename.h"
#include "core/formats/CParseJSON.h"
#include "core/formats/CXMLDocument.h"
#include "core/formats/ZoURLQuery.h"
#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

namespace
{
// Visits every node: none holds more text than the reply.
int CountNodes(const CParseJSON::CNode& node, int textLength)
{
    // Counts the node itself too, so a tree with nothing but its root gives 1.
    int count = 1;
    for (const CParseJSON::CNode* child : node.GetChildren())
    {
        EXPECT_LE(child->GetName().GetLength() + child->GetValue().GetLength(), textLength);
        count += CountNodes(*child, textLength);
    }
    return count;
}
} // namespace

TEST(Mutation, JSONReplies)
{
    Mutator mutator({
        LR"({"nodes":[{"id":"zw:5","name":"Living room","capabilities":["switch_binary","switch_multilevel"],)"
        LR"("state":{"level":45,"on":true},"endpoints":{"1":{"name":"Socket"}}}],"count":1})",
        LR"({"scenes":{"Movie night":{"on":false},"Caf\u00e9 corner":{"on":true}},"result":{"error":null}})",
        LR"({ "a" : [ [1, 2], [ ], { } ], "b" : "c:\\", "K\u00fcche" : -1.5e3, "d": "\\u0041" })",
    });
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();
        // Find gives a negative number when damage has removed the brace; the read then starts at
        // 0, and the reader has to cope with a text that is no object.
        const int start = std::max(text.Find(L'{'), 0);
        int position = start;
        CParseJSON reply;
        CParseJSON::ParseObject(text, position, reply.GetRoot());
        ASSERT_GE(position, start) << text.c_str();
        ASSERT_LE(position, text.GetLength()) << text.c_str();
        // Each node below the root needs at least one character of the text, and the root accounts
        // for the 1 more. A reader that made nodes without consuming text would break this bound.
        ASSERT_LE(CountNodes(reply.GetRoot(), text.GetLength()), text.GetLength() + 1) << text.c_str();
        (void)reply.FindNode(L"nodes\\0\\state\\level");

        // This start is drawn without regard to where a value begins, so ParseValue may have to
        // start inside a name or an escape.
        position = mutator.Below(text.GetLength() + 1);
        (void)CParseJSON::ParseValue(text, position);
        ASSERT_LE(position, text.GetLength()) << text.c_str();
    }
}

TEST(Mutation, XMLDocuments)
{
    Mutator mutator({
        LR"(<?xml version="1.0"?><!DOCTYPE r [<!ELEMENT r ANY>]><r a="1" b='x&amp;y'><Item Name="k">v&lt;</Item>)"
        LR"(<!-- note --><e/><![CDATA[<raw>]]><f>t<g>u</g></f></r>)",
        LR"(<XMLFN version="1.0"><Item Name="Filename">C:\a.mp3</Item><Item Name="FileType">mp3</Item></XMLFN>)",
        LR"(<a><b><c></a></b>&#65;&#x41;&#X41;&#0;<d x=y z>)",
    });
    const wchar_t* const paths[] = {L"", L"*", L"r", L"/r/f/g", L"//g", L"r/Item[2]", L"r/Item[@Name]", L"r/[", L"]"};
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();
        for (const XMLNameCase names : {XMLNameCase::Exact, XMLNameCase::Ignore})
        {
            // The result of SetDoc is ignored because damaged text may well fail; the index it
            // leaves must still serve the searches, reads and edits below.
            CXMLDocument document(names);
            document.SetDoc(text);
            for (int element = document.FindElem(0, 0, L"//*"); element != 0;
                 element = document.FindElem(0, element, L"//*"))
            {
                const XMLElement& record = document.GetElement(element);
                ASSERT_GE(record.start, 0) << text.c_str();
                ASSERT_LE(record.start + record.length, text.GetLength()) << text.c_str();
                (void)document.GetAttrib(element, L"Name");
                (void)document.GetData(element);
            }
            // The last two paths are malformed. No particular result is expected of them, just
            // that the search returns.
            for (const wchar_t* path : paths)
                (void)document.FindElem(0, 0, path);

            // FindElem gives 0 when the damage left no element, and the new Item then goes in at
            // document level. Otherwise it becomes a child of the first top element. AddElem
            // returns the number of the new element, which SetAttrib needs.
            document.SetPosition(document.FindElem(0, 0), 0);
            document.SetAttrib(document.AddElem(L"Item", L"<v&>"), L"Name", L"\"k\"");
            ASSERT_NE(document.FindElem(document.GetCurrentParent(), 0, L"Item[@Name]"), 0) << text.c_str();
        }
    }
}

TEST(Mutation, ItemListsAndPropertyMaps)
{
    Mutator mutator({
        L"(1:1)(1:3)(2:ab)(0:)(3:x:y)",
        L"(1:2)(4:Name)(5:Value)(3:Key)(10:(2:ab)(1:c))",
        LR"(<Props version="1.0"><Item Name="a&amp;b">1</Item><Item Name="c"/></Props>)",
    });
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();

        int position = 0;
        // An item that cannot be read ends the loop, as does the end of the text, so the loop is
        // finite only if successful reads move position on.
        while (text.ReadItem(position))
            ASSERT_LE(position, text.GetLength()) << text.c_str();

        ZoStringArray items;
        items.LoadItems(text);
        // Even the empty item (0:) takes four characters, so there can never be more items than
        // characters.
        ASSERT_LE(items.GetCount(), text.GetLength()) << text.c_str();

        ZoString popped = text;
        const int before = popped.GetLength();
        (void)popped.PopItem(L"default");
        ASSERT_LE(popped.GetLength(), before) << text.c_str();

        ZoPropertyMap bag;
        bag.LoadFromItemList(text);
        ZoString saved;
        bag.SaveToItemList(saved);
        // The second map is compared with the first and not with the text, since damage may lose
        // items. What the first one kept must come through saving and loading unchanged.
        ZoPropertyMap again;
        again.LoadFromItemList(saved);
        ASSERT_TRUE(again.IsEqual(bag)) << text.c_str();

        // The damaged text need not be XML that this map accepts, so the result is not checked
        // here, unlike the reload of what SaveXML itself wrote.
        bag.LoadXML(text, L"Props", 1.0);
        // Control characters come back as '?', so two names may become one.
        ASSERT_TRUE(again.LoadXML(bag.SaveXML(L"Props", ZoPropertyMap::EmptyBag::Written, 1.0), L"Props", 1.0))
            << text.c_str();
        ASSERT_LE(again.GetCount(), bag.GetCount()) << text.c_str();
    }
}

TEST(Mutation, FileNamesPathsAndURLs)
{
    Mutator mutator({
        LR"(<XMLFN version="1.0"><Item Name="Filename">C:\Music\a.mp3</Item><Item Name="PostExtensionData">2</Item></XMLFN>)",
        L"C:\\Music\\Song.mp3;2",
        L"\\\\192.168.1.5\\share\\a.txt",
        L"//srv/share/a.txt",
        L"file:///C:/a%20b/c.mp3",
        L"http://localhost:52125/api/v1/scenes/Movie%20night/on?x=1&y=%C3%A9&&z#frag",
        L"C:file.txt",
        L"/dev/a.mp3",
    });
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();

        const ZoFilename name(text);
        (void)name.GetText();
        (void)name.IsURL();
        (void)name.GetLocalPath();
        (void)name.GetFolder();
        (void)name.GetFileType();
        // A folder may gain its closing backslash; nothing else is made up.
        const ZoFilename::Parts parts = name.Split();
        for (const ZoString* part : {&parts.drive, &parts.folder, &parts.title, &parts.extension})
            ASSERT_LE(part->GetLength(), name.GetPath().GetLength() + 1) << text.c_str();

        // GetText writes no question mark, and Parse takes nothing from a text without one, so it
        // is put in front. Just the number of keys is compared, which a separator left unescaped
        // in a key or value would change.
        ZoURLQuery query;
        query.Parse(text);
        ZoURLQuery reread;
        reread.Parse(L"?" + query.GetText());
        ASSERT_EQ(reread.GetKeys().GetCount(), query.GetKeys().GetCount()) << text.c_str();

        for (const ZoPlusSign plus : {ZoPlusSign::Kept, ZoPlusSign::AsBlank})
        {
            ZoString decoded = text;
            decoded.URLDecode(plus);
            ASSERT_LE(decoded.GetLength(), text.GetLength()) << text.c_str();
        }
    }
}

TEST(Mutation, EscapesAndEncodings)
{
    Mutator mutator({
        L"&lt;&Auml;&#65;&#x41;&#x3B1;&amp;&&gt;&unknown;",
        L"\\u0041\\u00e9\\u005Cu0041\\u12\\t\\n\\0\\",
        L"a%20b%C3%A9%2541%+100%",
        L"\xFEFF\x4100plain \u00e9\u20ac\xd83d\xde00",
    });
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const ZoString text = mutator.Next();
        for (void (ZoString::*decode)() : {&ZoString::XMLDecode, &ZoString::DecodeUnicodeEscapes})
        {
            ZoString decoded = text;
            (decoded.*decode)();
            ASSERT_LE(decoded.GetLength(), text.GetLength()) << text.c_str();
        }
        // Three bytes of UTF-8 at most for each unit, each written as three characters.
        ZoString encoded = text;
        encoded.URLEncode();
        // The euro sign, for example, takes 3 bytes and so 9 characters, while a surrogate pair
        // takes 4 bytes and 12 characters for its 2 units, below the 18 allowed.
        ASSERT_LE(encoded.GetLength(), 9 * text.GetLength()) << text.c_str();
        ZoString unescaped = text;
        unescaped.Unescape();
        ASSERT_LE(unescaped.GetLength(), text.GetLength()) << text.c_str();

        const std::string bytes = mutator.NextBytes();
        ZoString utf8;
        utf8.SetFromUTF8(std::string_view(bytes));
        // One byte gives at most one unit: a four-byte sequence becomes two units, a shorter one a
        // single unit.
        ASSERT_LE(utf8.GetLength(), static_cast<int>(bytes.size())) << bytes;

        ZoBuffer buffer;
        buffer.SetData(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        const ZoString detected = ZoString::FromBuffer(buffer);
        // Working out the encoding must leave the size of the buffer as it was.
        ASSERT_EQ(buffer.GetSize(), static_cast<std::int64_t>(bytes.size()));
        ASSERT_LE(detected.GetLength(), static_cast<int>(bytes.size())) << bytes;
    }
}

TEST(Mutation, FormatTexts)
{
    Mutator mutator({L"%d%% %5d % 5d %.3d %x %X %h %p %c", L"%.2f %f %.0f %3s %s %S %ls %I64d %lu %q %", L"%lx%I64%l"});
    const ZoString text = L"abcdef";
    const ZoFormatArg cells[] = {ZoFormatArg(-1),
                                 ZoFormatArg(3.14159),
                                 ZoFormatArg(text),
                                 ZoFormatArg("utf8 \xc3\xa9"),
                                 ZoFormatArg(static_cast<const wchar_t*>(nullptr)),
                                 ZoFormatArg(L"wide"),
                                 ZoFormatArg(static_cast<const char*>(nullptr)),
                                 ZoFormatArg(1e300),
                                 ZoFormatArg()};
    // The array has one place more than there are cells; it stays null and is counted in the call,
    // so a tenth conversion meets a null pointer.
    const ZoFormatArg* pointers[std::size(cells) + 1] = {};
    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        // Each round shifts the cells by one place, so within nine rounds each place has held
        // every cell, and %d also meets texts and %s also meets numbers.
        for (std::size_t cell = 0; cell < std::size(cells); ++cell)
            pointers[cell] = &cells[(cell + static_cast<std::size_t>(round)) % std::size(cells)];
        const ZoString format = mutator.Next();
        ZoString out;
        ZoString::FormatArgs(format.c_str(), pointers, static_cast<int>(std::size(pointers)), out);
        // No cell holds a NUL, and no width or precision pads beyond a few hundred places.
        ASSERT_EQ(out.GetLength(), static_cast<int>(std::wcslen(out.c_str()))) << format.c_str();
        // 1e300 written by %f has 301 digits before the point, which a limit of 400 per format
        // character covers. The 1 added keeps the limit above 0 for an empty format.
        ASSERT_LE(out.GetLength(), 400 * (format.GetLength() + 1)) << format.c_str();
    }
}
