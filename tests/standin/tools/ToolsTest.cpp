#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoDateParser.h"
#include "core/host/api/IZoDecompressStream.h"
#include "core/host/api/IZoDecompressorFactory.h"
#include "core/host/api/ZoPopupWindowList.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestHttpServer.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

namespace
{
// Nothing when the stream reports an error.
std::optional<std::string> Expand(const std::string& packed)
{
    const ZoBoundaryPtr<IZoDecompressorFactory> factory(GetLoadedZoTools()->CreateDecompressorFactory());
    const ZoBoundaryPtr<IZoDecompressStream> stream(factory->OpenBuffer(packed.data(), std::ssize(packed)));
    std::string bytes;
    std::array<char, 100> piece;
    int count = 0;
    while ((count = stream->Read(piece.data(), piece.size())) > 0)
        bytes.append(piece.data(), count);
    return count == 0 ? std::optional(bytes) : std::nullopt;
}
} // namespace

TEST(Tools, UnloadsCompletelyAndStartsAfresh)
{
    ASSERT_NE(FindSkinElement(L"Frame", L"Button"), nullptr);
    TestHost::RemoveHostLibraries();
    EXPECT_EQ(::GetModuleHandleW(L"ZoTools.dll"), nullptr);
    EXPECT_EQ(::GetModuleHandleW(L"ZoImage.dll"), nullptr);
    EXPECT_FALSE(ZoProductDLLs::LoadToolsDLL());

    TestHost::Reset();
    ZoLog(L"Test", L"%s %d", L"back", 2);
    EXPECT_TRUE(TestHost::HasLogged(L"Test", L"back 2"));
    EXPECT_NE(HostColor(Palette::DialogBack), 0u);
}

TEST(Tools, SettingsKeepTheirScopesApartAndReportTheSizeOfBinaryValues)
{
    const std::wstring longText(5000, L'x');
    const HostSettingsKey user = OpenHostSettings(L"A\\B");
    user->WriteString(L"Text", longText.c_str());
    user->WriteBinary(L"Bytes", "12345", 5);
    EXPECT_EQ(user->ReadString(L"Text", L"default").View(), longText);
    EXPECT_EQ(user->ReadInt(L"Text", 7), 7u);
    EXPECT_EQ(OpenHostSettings(L"A\\B", ZoSettingsScope::Registration)->ReadString(L"Text", L"none").View(), L"none");

    std::array<char, 8> bytes{};
    int size = 4;
    EXPECT_FALSE(user->ReadBinary(L"Bytes", bytes.data(), size));
    EXPECT_EQ(size, 5);
    size = bytes.size();
    EXPECT_TRUE(user->ReadBinary(L"Bytes", bytes.data(), size));
    EXPECT_EQ(std::string(bytes.data(), size), "12345");

    EXPECT_TRUE(OpenHostSettings(L"A")->DeleteSubKey(L"B"));
    EXPECT_TRUE(OpenHostSettings(L"A\\B")->ReadString(L"Text", L"").IsEmpty());
}

TEST(Tools, ParsesEveryFormOfHttpDate)
{
    const IZoDateParser& parser = *GetLoadedZoTools()->GetDateParser(true);
    const double date = parser.ParseDate(L"Sun, 06 Nov 1994 12:00:00 GMT");
    EXPECT_DOUBLE_EQ(date, 34644.5);
    EXPECT_DOUBLE_EQ(parser.ParseDate(L"Sunday, 06-Nov-94 12:00:00 GMT"), date);
    EXPECT_DOUBLE_EQ(parser.ParseDate(L"Sun Nov  6 12:00:00 1994"), date);
    EXPECT_GT(parser.ParseDate(L"Sun, 06 Nov 1994 12:00:01 GMT"), date);
    for (const wchar_t* text : {L"", L"soon", L"Sun, 31 Nov 1994 12:00:00 GMT", L"Sun, 06 Foo 1994 12:00:00 GMT"})
        EXPECT_EQ(parser.ParseDate(text), 0.0) << text;
}

TEST(Tools, GzipTellsItsEndFromDamage)
{
    const std::string bytes(100'000, 'a');
    const std::string packed = Gzip(bytes);
    EXPECT_EQ(Expand(packed), bytes);
    EXPECT_EQ(Expand(packed + Gzip("b")), bytes + "b");
    EXPECT_EQ(Expand(packed.substr(0, packed.size() - 1)), std::nullopt);
    EXPECT_EQ(Expand("not gzip at all"), std::nullopt);
}

TEST(Tools, PopupListFollowsRemovalsMadeByItsUsers)
{
    std::array<HWND__, 3> windows{};
    IZoTools& tools = *GetLoadedZoTools();
    tools.AddPopupWindow(&windows[0]);
    tools.AddPopupWindow(&windows[1]);
    tools.GetPopupWindowList().Remove(&windows[0]);
    tools.AddPopupWindow(&windows[2]);
    EXPECT_TRUE(std::ranges::equal(tools.GetPopupWindowList().View(), std::array{&windows[1], &windows[2]}));

    for (HWND__& window : windows)
        tools.GetPopupWindowList().Remove(&window);
    EXPECT_EQ(tools.GetPopupWindowList().count, 0);
}
