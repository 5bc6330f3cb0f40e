/*
 * Checks how a file name is parsed from text, written back, split into parts and turned into a
 * path for Windows. A name is a path plus optional properties; with properties its text becomes a
 * small XML form, and without them it is the bare path. Most tests are tables of an input and its
 * expected result, where neighbouring rows differ in the one detail that decides the outcome.
 */
#include "core/files/ZoFilename.h"

#include "core/files/ZoPath.h"
#include "core/system/ZoProcessInfo.h"

#include <gtest/gtest.h>

TEST(ZoFilename, KeepsATailBehindTheExtensionAsAProperty)
{
    EXPECT_EQ(ZoFilename(L"C:\\Song.mp3;2").GetText(),
              LR"(<XMLFN version="1.0"><Item Name="Filename">C:\Song.mp3</Item>)"
              LR"(<Item Name="PostExtensionData">2</Item></XMLFN>)");
    // Five letters still count as an extension, and an empty tail is recorded as well. With the
    // six letters in the list below the semicolon is part of the name.
    EXPECT_TRUE(ZoFilename(L"C:\\Song.abcde;").GetProperties().Exists(L"PostExtensionData"));

    for (const wchar_t* plain : {L"C:\\Song.abcdef;2", L"C:\\Song.;2", L"Song;2", L"C:\\a;b.c", L"http://a/b.mp3;2",
                                 L"C:\\a.b;c\\", L"a<&b", L""})
        EXPECT_EQ(ZoFilename(plain).GetText(), plain);
}

TEST(ZoFilename, XMLFNTextRoundTrips)
{
    ZoFilename name(L"a&b<c>\"'");
    // XML 1.0 does not allow this control character, but the text must still bring it back
    // unchanged.
    name.GetProperties().SetString(L"FileType", L"x\x01y");
    // An empty value must survive as a property that exists, which IsEqual checks after the round
    // trip.
    name.GetProperties().SetString(L"Empty", L"");
    EXPECT_GT(name.GetText().Find(L">a&amp;b&lt;c&gt;&quot;'<"), 0);

    const ZoFilename parsed(name.GetText());
    EXPECT_EQ(parsed.GetPath(), name.GetPath());
    EXPECT_TRUE(parsed.GetProperties().IsEqual(name.GetProperties()));
    EXPECT_EQ(parsed.GetFileType(), L"x\x01y");
}

TEST(ZoFilename, ReadsXMLFNTextTolerantlyButOnlyItsOwnVersion)
{
    // Tags, attributes and item names match in any case. Of two items with one name the last wins,
    // and an item without a name is stored under the empty one.
    const ZoFilename name(LR"(<xmlfn VERSION="1.0"><item name="FILENAME">first</item><item>nameless</item>)"
                          LR"(<Item Name="Filename">last</Item></xmlfn>)");
    EXPECT_EQ(name.GetPath(), L"last");
    EXPECT_EQ(name.GetProperties().GetString(L""), L"nameless");

    // Another version is not read at all: the name ends up empty instead of holding the XML as a
    // path.
    EXPECT_EQ(ZoFilename(LR"(<XMLFN version="2.0"><Item Name="Filename">a</Item></XMLFN>)").GetText(), L"");
    EXPECT_FALSE(IsXMLFNText(L"<XMLFN"));
    EXPECT_FALSE(IsXMLFNText(nullptr));
}

TEST(ZoFilename, SplitsIntoDriveFolderTitleAndExtension)
{
    // The expected text is drive, folder, title and extension. Local paths get a capital drive
    // letter and a lower-case extension, while web addresses keep their case and lose the query. A
    // leading dot starts an extension in a bare name, but belongs to the title after a folder.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"(c:\Music\Song.MP3)", LR"(C:|\Music\|Song|mp3)"},
        {LR"(C:\a.b\c)", LR"(C:|\a.b\|c|)"},
        {L"c:", LR"(C:|\||)"},
        {L"C:file.txt", L"C:||file|txt"},
        {LR"(\\srv\sh\dir\a.txt)", LR"(\\srv|\sh\dir\|a|txt)"},
        {LR"(\\192.168.1.5)", LR"(\\192.168.1.5|\||)"},
        {L"//srv/share/a.txt", LR"(//srv/share/a.txt|\||)"},
        {L"/dev/sda1/music/a.mp3", L"/dev/sda1|/music/|a|mp3"},
        {L"/dev/a.mp3", LR"(/dev/a.mp3|\||)"},
        {LR"(dir\.profile)", LR"(|dir\|.profile|)"},
        {LR"(dir\..)", LR"(|dir\|..|)"},
        {LR"(dir\.a.b)", LR"(|dir\|.a|b)"},
        {L".profile", L"|||profile"},
        {L"", L"|||"},
        {L"http://srv/dir/page.HTML?x=a/b.c", L"http://|srv/dir/|page|HTML"},
        {L"http://srv.example.com", L"http://|srv.example.com||"},
        {L"file:///C:/Music/A.MP3", LR"(|C:\Music\|A|MP3)"},
    };
    for (const auto& [text, expected] : cases)
    {
        const auto [drive, folder, title, extension] = ZoFilename(text).Split();
        EXPECT_EQ(ZoString::Format(L"%s|%s|%s|%s", drive, folder, title, extension), expected);
    }
}

TEST(ZoFilename, GivesThePathThatWindowsTakes)
{
    ZoProcessInfo::Get().SetInstallPath(L"d:\\Program Files\\Player", {});
    const ZoString filler = std::wstring(256, L'x').c_str();
    const auto padded = [&](const wchar_t* start) { return ZoString(start) + filler; };
    const std::pair<ZoString, ZoString> cases[] = {
        {L"file:///C:/My%20Music/a+%C3%A9.mp3", L"C:\\My Music\\a+\u00E9.mp3"},
        {L"FILE://LocalHost/C:/a", L"C:\\a"},
        {L"C:/a/b", L"C:\\a\\b"},
        {L"http://srv/a", L"http://srv/a"},
        {L"(install drive):\\Music", L"D:\\Music"},
        {padded(L"C:\\"), padded(L"C:\\")},
        {padded(L"C:\\x"), padded(LR"(\\?\C:\x)")},
        {padded(LR"(\\srv\)"), padded(LR"(\\?\UNC\srv\)")},
        {padded(LR"(\\?\C:\)"), padded(LR"(\\?\C:\)")},
    };
    for (const auto& [text, local] : cases)
        EXPECT_EQ(ZoFilename(text).GetLocalPath(), local);
}

TEST(ZoPath, EndsATextInOneSeparator)
{
    const std::pair<ZoString, const wchar_t*> cases[] = {
        {L"a", L"a/"}, {L"a/", L"a/"}, {L"a///", L"a/"}, {L"//", L"//"}, {L"///", L"/"}, {L"", L""},
    };
    for (auto [text, expected] : cases)
    {
        // Changes the text in place, so the loop works on copies. Extra separators are reduced to
        // one, except that exactly two alone are kept, and an empty text gets none.
        EnsureTrailingChar(text, L'/');
        EXPECT_EQ(text, expected);
    }
}
