/*
 * Parses XML texts into an index of elements, whose records hold offsets into the text, and checks
 * searches, reads and edits on it. Two helpers write the index out, one as a tree of names and one
 * as offsets. Edits change text and index together, so their tests parse the edited text afresh
 * and demand the same offsets. Element numbers start at 1, and 0 stands for the document level or
 * for no element.
 */
#include "core/formats/CXMLDocument.h"

#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
CXMLDocument Parse(const ZoString& text, XMLNameCase nameCase = XMLNameCase::Exact)
{
    CXMLDocument document(nameCase);
    document.SetDoc(text);
    return document;
}

// The tree as "name(children)", with '!' behind an element that was not ended and '?' behind one with ill data.
ZoString Outline(const CXMLDocument& document, int parent = 0)
{
    ZoString outline;
    // FindElem takes the element to search behind and returns 0 when none is left, so 0 both
    // starts and ends the walk.
    for (int child = document.FindElem(parent, 0); child != 0; child = document.FindElem(parent, child))
    {
        const XMLElement& element = document.GetElement(child);
        EXPECT_EQ(element.parent, parent);
        outline.Append(GetXMLTagName(document.GetDoc().View(), element.start));
        outline.AppendFormat(L"%s%s(%s)", element.notEnded ? L"!" : L"", element.hasIllData ? L"?" : L"",
                             Outline(document, child));
    }
    return outline;
}

// Every element's place in the text, in document order.
ZoString Offsets(const CXMLDocument& document)
{
    ZoString offsets;
    for (int record = document.FindElem(0, 0); record != 0; record = document.FindElem(0, record, L"//*"))
    {
        const XMLElement& e = document.GetElement(record);
        offsets.AppendFormat(L"%d+%d/%d/%d@%d ", e.start, e.length, e.startTagLength, e.endTagLength, e.level);
    }
    return offsets;
}
} // namespace

TEST(CXMLDocument, IndexesOnlyElements)
{
    CXMLDocument document;
    EXPECT_TRUE(document.SetDoc(L"<?xml v='>'?><!DOCTYPE r [<!ENTITY e '<x>'><!-- ' -->]>\n"
                                L"<r a='>' b=\"/>\"><!-- <no/> --><_a/>text<![CDATA[<no>]]><é ></é ></r>"));
    EXPECT_EQ(document.GetError(), L"");
    EXPECT_EQ(Outline(document), L"r(_a()é())");
}

TEST(CXMLDocument, ReportsTheFirstProblem)
{
    // SetDoc returns false for each text here, even for the ENTITY case, which leaves no message.
    // Where a text has two problems, the first is named: the stray end tag b is reported, the bad
    // name 1 behind it is not. Offsets count from 0 and include leading blanks.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"Empty document"},
        {L"<!-- only -->", L"No root element"},
        {L"<a></x></a><b/>", L"Root element has sibling"},
        {L"<a></b><1></a>", L"No start tag for end tag 'b' at offset 3"},
        {L"<a><b><c></a>", L"End tag 'a' at offset 10 does not match start tag 'c' at offset 6"},
        {L"<a><b></B></a>", L"No start tag for end tag 'B' at offset 6"},
        {L" <a>text", L"Element 'a' at offset 1 not ended"},
        {L"<a/><1>", L"Incorrect tag name character at offset 4"},
        {L"<a/><!x>", L"Incorrect ! tag at offset 4"},
        {L"<a/><!-x>", L"Incorrect comment tag at offset 4"},
        {L"<a/><![x>", L"Incorrect tag at offset 4"},
        {L"<a/><!ENTITY>", L""},
        {L"<a/><b c='>", L"Element tag at offset 4 unterminated"},
        {L"<a/></b", L"Element end tag at offset 4 unterminated"},
        {L"<a/><![CDATA[]>", L"CDATA Section at offset 4 unterminated"},
        {L"<a/><?>", L"Processing instruction at offset 4 unterminated"},
        {L"<a/><!-->", L"Comment at offset 4 unterminated"},
        {L"<a/><!DOCTYPE [<!ELEMENT>", L"Doctype at offset 4 unterminated"},
        {L"<a/><", L"tag at offset 4 unterminated"},
    };
    for (const auto& [text, error] : cases)
    {
        CXMLDocument document;
        EXPECT_FALSE(document.SetDoc(text)) << text;
        EXPECT_EQ(document.GetError(), error) << text;
    }
}

TEST(CXMLDocument, KeepsTheErrorsOfEarlierParses)
{
    // The text of GetError grows over the life of the document, so it is still filled after the
    // third parse succeeds. Whether the latest parse went well is told by the result of SetDoc.
    CXMLDocument document(XMLNameCase::Ignore);
    document.SetDoc(L"");
    document.SetDoc(L"text");
    EXPECT_TRUE(document.SetDoc(L"<a></A>"));
    EXPECT_EQ(document.GetError(), L"Empty document, No root element");
}

TEST(CXMLDocument, TheChildrenOfAnUnendedElementFollowIt)
{
    // An element without an end tag keeps its record but gives its children to its parent. Here a
    // and d are still open when r ends, so b and e move up to r, while b has its end tag and keeps
    // c. The bad tag behind e counts as ill data of r for the same reason.
    EXPECT_EQ(Outline(Parse(L"<r><a><b><c/></b><d><e/><1></r>")), L"r?(a!()b(c())d!()e())");
    EXPECT_EQ(Outline(Parse(L"<r><a><a></a>")), L"r!()a!()a()");
}

TEST(CXMLDocument, DeeplyBrokenTextTakesLinearTime)
{
    constexpr int kDepth = 150'000;
    // Names are compared exactly here, so none of the 150,000 end tags finds its start tag.
    // Searching all open elements for each would take 22.5 billion steps. r is element 1 and the
    // unended ones follow as its children, which makes the last of them number kDepth + 1.
    const CXMLDocument document =
        Parse(L"<r>" + RepeatedText(L"<a>", kDepth) + RepeatedText(L"</A>", kDepth) + L"</r>");
    EXPECT_EQ(document.FindElem(0, 0, L"r/a[150000]"), kDepth + 1);

    const CXMLDocument nested = Parse(RepeatedText(L"<a>", kDepth) + L"<z/>" + RepeatedText(L"</a>", kDepth));
    EXPECT_EQ(nested.GetElement(nested.FindElem(0, 0, L"//z")).level, kDepth);
}

TEST(CXMLDocument, FindsElementsByPath)
{
    // The records are numbered in the order of their start tags.
    const CXMLDocument document = Parse(L"<r><a/><ab k='1'><a/></ab><a k=''><b/></a></r>");
    // r is 1, the first a 2, ab 3, the a inside it 4, the last a 5 and b 6. A step without a
    // position takes the first match alone: r/a/b stops at element 2, which has no b, and gives 0,
    // while /r/a[2]/b gives 6. A leading slash starts at the document whatever the parent is, and
    // a[@k] accepts an empty value.
    const struct
    {
        int parent;
        int after;
        const wchar_t* path;
        int found;
    } cases[] = {
        {1, 2, L"", 3},     {1, 2, L"a", 5},     {1, 0, L"A", 0},         {1, 0, L"a x", 2}, {1, 0, L"*[2]", 3},
        {1, 0, L"a[3]", 0}, {1, 0, L"a[@k]", 5}, {3, 4, L"/r/a[2]/b", 6}, {1, 2, L"//a", 4}, {0, 4, L"//a/*", 6},
        {0, 0, L"//b", 6},  {0, 0, L"r/a/b", 0}, {99, 0, L"a", 0},
    };
    for (const auto& [parent, after, path, found] : cases)
        EXPECT_EQ(document.FindElem(parent, after, path), found) << path;
}

TEST(CXMLDocument, ReadsAttributes)
{
    CXMLDocument document = Parse(L"<r ab=\"'&lt;\" a = '\"' bare u=1><!--c--></r>", XMLNameCase::Ignore);
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"AB", L"'<"}, {L"a", L"\""}, {L"bare", L"bare"}, {L"u", L"1"}, {L"r", L""},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(document.GetAttrib(1, name), value);
    EXPECT_EQ(document.GetAttrib(0, L"u"), L"");

    // With the comment as current node, GetData(1) gives the comment's text and GetAttrib(1)
    // nothing, though element 1 has an attribute u.
    document.SetPosition(0, 1);
    document.SetCurrentNode(document.GetElement(1).GetContentStart());
    EXPECT_EQ(document.GetData(1), L"c");
    EXPECT_EQ(document.GetAttrib(1, L"u"), L"");
}

TEST(CXMLDocument, ReadsData)
{
    // An element with a child element has no data. CDATA stays as written, comments and
    // instructions drop out, and character numbers are cut to 16 bits: 65601 - 65536 = 65, an A.
    // References the reader does not accept, such as one with a capital X, stay in the text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<r> </r>", L" "},
        {L"<r/>", L""},
        {L"<r>text<child/></r>", L""},
        {L"<r> a&amp;<![CDATA[&amp;<]]> <!--c--><?p?>b</r>", L" a&&amp;<b"},
        {L"<r>&#65;&#x41;&#65601;&quot;&apos;&gt;</r>", L"AAA\"'>"},
        {L"<r>&#X41;&#0;&#00000065;&nbsp;&</r>", L"&#X41;&#0;&#00000065;&nbsp;&"},
    };
    for (const auto& [text, data] : cases)
        EXPECT_EQ(Parse(text).GetData(1), data);
}

TEST(CXMLDocument, AddsElements)
{
    // Element 0 appends behind the last child, and the number of a child inserts behind that
    // child: a mere blank before the next tag stays in front of the new element, but other text
    // comes after it.
    const struct
    {
        const wchar_t* before;
        int parent;
        int element;
        const wchar_t* after;
    } cases[] = {
        {L"", 0, 0, L"<n>&lt;</n>\r\n"},
        {L"<r/>", 1, 0, L"<r>\r\n<n>&lt;</n>\r\n</r>"},
        {L"<r></r>", 1, 0, L"<r>\r\n<n>&lt;</n>\r\n</r>"},
        {L"<r><a/></r>", 1, 0, L"<r><a/><n>&lt;</n>\r\n</r>"},
        {L"<r><a/> <b/></r>", 1, 2, L"<r><a/> <n>&lt;</n>\r\n<b/></r>"},
        {L"<r><a/> text</r>", 1, 2, L"<r><a/><n>&lt;</n>\r\n text</r>"},
    };
    for (const auto& [before, parent, element, after] : cases)
    {
        CXMLDocument document = Parse(before);
        document.SetPosition(parent, element);
        document.AddElem(L"n", L"<");
        EXPECT_EQ(document.GetDoc(), after);
        EXPECT_EQ(document.GetData(document.GetCurrentElement()), L"<");
        EXPECT_EQ(Offsets(document), Offsets(Parse(after)));
    }
}

TEST(CXMLDocument, StepsIntoAndOutOfAnElement)
{
    CXMLDocument document = Parse(L"<r><a/><b/></r>");
    document.SetPosition(0, 1);
    document.StepInto();
    EXPECT_EQ(document.GetCurrentParent(), 1);
    EXPECT_EQ(document.GetCurrentElement(), 0);

    document.AddElem(L"n", L"");
    EXPECT_EQ(document.GetDoc(), L"<r><a/><b/><n/>\r\n</r>");
    const int added = document.GetCurrentElement();
    document.StepOut();
    EXPECT_EQ(document.GetCurrentParent(), 0);
    EXPECT_EQ(document.GetCurrentElement(), 1);
    EXPECT_EQ(document.GetCurrentChild(), added);
}

TEST(CXMLDocument, SetsAttributes)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<r/>", L"<r k=\"&quot;\"/>"},
        {L"<r k='old and long' z='1'><a/></r>", L"<r k=\"&quot;\" z='1'><a/></r>"},
        {L"<r k=1/>", L"<r k=\"&quot;\"/>"},
        {L"<r k z></r>", L"<r k=\"&quot;\" z></r>"},
    };
    for (const auto& [before, after] : cases)
    {
        CXMLDocument document = Parse(before);
        document.SetAttrib(1, L"k", L"\"");
        EXPECT_EQ(document.GetDoc(), after);
        EXPECT_EQ(Offsets(document), Offsets(Parse(after)));
    }
}

TEST(CXMLDocument, RandomEditsKeepTheIndexAsAParseWouldBuildIt)
{
    CXMLDocument document;
    std::mt19937 random(1);
    document.AddElem(L"root", L"");
    for (int count = 1; count < 200; ++count)
    {
        // Each round adds one element, so the numbers 1 to count exist. The fixed seed repeats the
        // same edits on each run. StepOut turns the position from inside the element to behind it,
        // so the additions are a mix of children and siblings.
        const int element = 1 + static_cast<int>(random() % count);
        document.SetPosition(element, 0);
        if (random() % 2 == 0)
            document.StepOut();
        document.AddElem(L"e", RepeatedText(L"&", random() % 2));
        document.SetAttrib(element, L"k", RepeatedText(L"v", random() % 9));
    }

    const CXMLDocument parsed = Parse(document.GetDoc());
    EXPECT_EQ(Outline(document), Outline(parsed));
    EXPECT_EQ(Offsets(document), Offsets(parsed));
}
