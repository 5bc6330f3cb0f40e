#include "core/files/ZoFileSystem.h"

#include "core/files/ZoDataFolder.h"
#include "core/files/ZoFile.h"
#include "core/files/ZoFileInfo.h"
#include "core/files/ZoPath.h"
#include "core/system/ZoProcessInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestHttpServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class ZoFileSystemTest : public testing::Test
{
protected:
    bool Replace(const wchar_t* target, const wchar_t* newFile) const
    {
        return ZoFileSystem::SafeReplaceFile(m_folder.GetPath(target).c_str(), m_folder.GetPath(newFile).c_str());
    }

    // While the result lives, the file can be neither moved nor deleted.
    ZoFile Lock(const wchar_t* name) const
    {
        // Sharing only reads is what blocks a move or a delete, while the file can still be read.
        ZoFile file(ZoFilename(m_folder.GetPath(name)), {.share = ZoFile::kShareRead});
        EXPECT_TRUE(file.Open());
        return file;
    }

    TempFolder m_folder;
};
} // namespace

TEST_F(ZoFileSystemTest, TellsFilesFromFolders)
{
    const ZoString file = m_folder.Write(L"sub\\a.txt", "12345");
    const ZoString folder = m_folder.GetPath(L"sub");
    for (const ZoFileLookup lookup : {ZoFileLookup::LocalOnly, ZoFileLookup::AskHost})
    {
        EXPECT_TRUE(FileExists(file.c_str(), lookup));
        EXPECT_FALSE(FileExists(folder.c_str(), lookup));
    }
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_FALSE(FolderExists(folder + L"missing"));

    ZoFileInfo info;
    EXPECT_TRUE(info.Load(ZoFilename(folder)));
    EXPECT_EQ(info.GetName().GetPath(), folder + L"\\");
    EXPECT_TRUE(info.Load(ZoFilename(file)));
    // The argument is the name inside the object being loaded, so Load must not clear it before
    // use.
    EXPECT_TRUE(info.Load(info.GetName()));
    EXPECT_EQ(info.GetSize(), 5);
    EXPECT_FALSE(info.Load(ZoFilename(file + L"missing")));
    // A failed load leaves no trace of the file loaded before.
    EXPECT_EQ(info.GetName().GetPath(), L"");
}

TEST_F(ZoFileSystemTest, NormalisesPaths)
{
    m_folder.Write(L"A long folder name\\a.txt");
    wchar_t shortPath[MAX_PATH];
    // Gives the 8.3 form of the folder, which normalising has to turn back into the long name.
    ASSERT_TRUE(::GetShortPathNameW(m_folder.GetPath(L"A long folder name").c_str(), shortPath, MAX_PATH));
    ZoString folder = shortPath;
    NormalizeFolderPath(folder);
    EXPECT_EQ(folder, m_folder.GetPath(L"A long folder name\\"));

    // No such folder exists to look the long name up from, so the text stays and only gains its
    // backslash.
    folder = L"C:\\MISSIN~1";
    NormalizeFolderPath(folder);
    EXPECT_EQ(folder, L"C:\\MISSIN~1\\");
    EXPECT_EQ(GetFullPath(L"C:\\a\\..\\b"), L"C:\\b");
    // 300 characters exceed MAX_PATH, and the result is empty instead of cut short.
    EXPECT_EQ(GetFullPath(std::wstring(300, L'x').c_str()), L"");
}

TEST_F(ZoFileSystemTest, DeletesWhateverTheAttributesAndLogsARealFailure)
{
    // The percent signs would be taken for placeholders if the path were logged as a format
    // string. The line expected below has them unchanged.
    const ZoString file = m_folder.Write(L"100%s %d.txt");
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(ZoFileSystem::DeleteFile(file));
    // The file is already gone. That returns false but is not worth a log entry, unlike the locked
    // file below.
    EXPECT_FALSE(ZoFileSystem::DeleteFile(file));
    EXPECT_FALSE(TestHost::HasLogged(L"ZoFileSystem::DeleteFile"));

    m_folder.Write(L"100%s %d.txt");
    const ZoFile lock = Lock(L"100%s %d.txt");
    EXPECT_FALSE(ZoFileSystem::DeleteFile(file));
    const ZoString line = ZoString(L"Error 32 deleting existing file: ") + file;
    EXPECT_TRUE(TestHost::HasLogged(L"ZoFileSystem::DeleteFile", line.View()));
}

TEST_F(ZoFileSystemTest, ReplacesAFileAndLeavesNothingElse)
{
    // The first round has no a.txt to replace, the second does. The listing shows that no
    // temporary or backup file remains in either case.
    for (const std::string content : {"first", "second"})
    {
        m_folder.Write(L"new.txt", content);
        EXPECT_TRUE(Replace(L"a.txt", L"new.txt"));
        EXPECT_EQ(m_folder.Read(L"a.txt"), content);
        EXPECT_THAT(m_folder.List(), ElementsAre(L"a.txt"));
    }
}

TEST_F(ZoFileSystemTest, AFailedOrPointlessReplacementKeepsTheOldFile)
{
    m_folder.Write(L"a.txt", "old");
    EXPECT_FALSE(Replace(L"a.txt", L"missing.txt"));
    EXPECT_TRUE(Replace(L"a.txt", L"a.txt"));
    // The same file under another spelling. Comparing the two paths as text would miss it, and the
    // old file would be moved aside to make room for itself.
    EXPECT_TRUE(Replace(L"a.txt", L".\\A.TXT"));

    m_folder.Write(L"new.txt", "new");
    {
        // With the new file locked, the old one has already been moved away when the move fails,
        // so it has to be put back.
        const ZoFile lock = Lock(L"new.txt");
        EXPECT_FALSE(Replace(L"a.txt", L"new.txt"));
        EXPECT_TRUE(TestHost::HasLogged(L"ZoFileSystem::SafeReplaceFile", L"Error moving new file"));
    }
    const ZoFile lock = Lock(L"a.txt");
    EXPECT_FALSE(Replace(L"a.txt", L"new.txt"));
    EXPECT_TRUE(TestHost::HasLogged(L"ZoFileSystem::SafeReplaceFile", L"Error renaming original file"));

    EXPECT_EQ(m_folder.Read(L"a.txt"), "old");
    // The failed replacement has also removed new.txt, so callers cannot count on the new file for
    // a second try.
    EXPECT_THAT(m_folder.List(), ElementsAre(L"a.txt"));
}

TEST_F(ZoFileSystemTest, NumbersANameUntilItIsFree)
{
    // The free name is a (2).txt: number 1 is taken, and the extension comes out in lower case.
    ZoString name = m_folder.Write(L"a.TXT");
    m_folder.Write(L"a (1).txt");
    MakeUniqueFileName(name);
    EXPECT_EQ(name, m_folder.GetPath(L"a (2).txt"));
}

TEST_F(ZoFileSystemTest, AsksAServerForTheSizeOnlyWhenAllowed)
{
    // The size does not fit in 32 bits. The server stalls after the headers, so the answer has to
    // come from them alone.
    TestHttpServer server(TestHttpServer::SendAndStall("HTTP/1.1 200 OK\r\nContent-Length: 5000000000\r\n\r\n"));
    const ZoFilename url(server.GetUrl(L"/big").c_str());
    EXPECT_EQ(GetFileOrURLSize(url, ZoURLAccess::LocalOnly), -1);
    EXPECT_EQ(GetFileOrURLSize(url, ZoURLAccess::Internet), 5000000000);
    // Exactly one request in total, so the local-only call before it did not reach the server.
    EXPECT_THAT(server.GetRequests(), ElementsAre(testing::Field(&HttpRequest::method, "HEAD")));
}

TEST_F(ZoFileSystemTest, FindsArtByFolderThenFormatThenLanguage)
{
    // The search looks below the install path, which now is the temporary folder.
    ZoProcessInfo::Get().SetInstallPath(m_folder.GetPath(), {});
    EXPECT_EQ(FindArtFile(L"image:Logo", ArtFileKind::Art), L"");
    // Earlier files stay in place, so each new one must win over all before it: png over jpg, the
    // custom folder over the default one, and the name with the language over the plain name.
    for (const wchar_t* better : {L"Data\\Default Art\\Logo.jpg", L"Data\\Default Art\\Logo.png",
                                  L"Data\\Custom Art\\Logo.tif", L"Data\\Custom Art\\Logo - English.tif"})
    {
        const ZoString path = m_folder.Write(better);
        EXPECT_EQ(FindArtFile(L"image:Logo", ArtFileKind::Art), path);
    }
    EXPECT_EQ(FindArtFile(L"Logo.jpg", ArtFileKind::Art), m_folder.GetPath(L"Data\\Default Art\\Logo.jpg"));

    const ZoString page = m_folder.Write(L"Data\\Default Webpages\\English\\a.html");
    // Without a translator no language is known. Web pages then come from the English folder, and
    // the image falls back to the name without a language.
    TestHost::Withhold(StandInService::Translator);
    EXPECT_EQ(FindArtFile(L"a.html", ArtFileKind::DefaultWebPage), page);
    EXPECT_EQ(FindArtFile(L"a.html", ArtFileKind::CustomWebPage), L"");
    EXPECT_EQ(FindArtFile(L"image:Logo", ArtFileKind::Art), m_folder.GetPath(L"Data\\Custom Art\\Logo.tif"));
}

TEST(FormatByteSize, PicksTheLargestUnit)
{
    // 153900 / 1024 is about 150.3 and is shown as 150. One byte below a megabyte stays in KB and
    // rounds to 1024. The magnitude of INT64_MIN does not fit in its own type, yet must give 2^63
    // / 2^50 = 8192.
    const std::pair<std::int64_t, const wchar_t*> cases[] = {
        {1023, L"1023 bytes"}, {-5, L"-5 bytes"},  {1024, L"1 KB"},   {1536, L"1.5 KB"},        {153900, L"150 KB"},
        {1048575, L"1024 KB"}, {1 << 30, L"1 GB"}, {-2048, L"-2 KB"}, {INT64_MIN, L"-8192 PB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatByteSize(bytes), text);
}
