/*
 * Tests how a font description goes into a property map and comes back, and when a ZoFontHolder
 * releases its font. CountingFont merely counts the calls to Release and does not free itself, so
 * it can live on the stack and be asked after its holders are gone.
 */
#include "ui/window/ZoFontDescriptor.h"
#include "core/containers/ZoOwnership.h"

#include "core/ZoPropertyMap.h"
#include "core/host/HostServices.h"
#include "ui/window/ZoFontHolder.h"

#include <gtest/gtest.h>

namespace
{
class CountingFont final : public IZoFont
{
public:
    int GetReleaseCount() const { return m_releases; }

    void Release() override { ++m_releases; }
    HFONT GetHFONT() const override { return nullptr; }
    int GetHeight() const override { return 0; }
    int GetAverageCharWidth() const override { return 0; }
    bool GetDescriptor(ZoFontDescriptor&) const override { return false; }
    void DrawText(IZoImage&, const wchar_t*, const ZoRect&, COLORREF, std::uint32_t, int, COLORREF, int, int, bool, int,
                  int, int) const override
    {
    }

private:
    int m_releases = 0;
};

ZoFontDescriptor MakeFancyDescriptor()
{
    ZoFontDescriptor descriptor;
    // Differs from the default of 1.0, so that a round trip shows whether the scale was stored.
    descriptor.scale = 2;
    descriptor.weight = ZoFontDescriptor::kBoldWeight;
    descriptor.italic = true;
    descriptor.strikeout = true;
    descriptor.faceName = L"DejaVu Serif";
    descriptor.intraLineTrim = 3;
    // Has the highest bit set and would not fit a signed 32-bit number, yet has to come back
    // unchanged.
    descriptor.flags = 0x80000001;
    descriptor.height = 12.5;
    return descriptor;
}

// Bundles the fields that Serialize stores, for a single comparison. The scale is missing because
// it is not stored.
auto StoredFields(const ZoFontDescriptor& font)
{
    return std::tuple(font.height, font.weight, font.italic, font.strikeout, font.faceName, font.intraLineTrim,
                      font.flags);
}
} // namespace

TEST(ZoFontDescriptor, RoundTripsAllButItsScale)
{
    ZoFontDescriptor original = MakeFancyDescriptor();
    ZoPropertyMap map;
    original.Serialize(/*load=*/false, map);
    for (const wchar_t* key : {L"Height", L"Weight", L"Italic", L"Strikeout", L"TypeName", L"IntraLineTrim", L"Flags"})
        EXPECT_TRUE(map.Exists(key)) << key;

    ZoFontDescriptor loaded;
    loaded.Serialize(/*load=*/true, map);
    EXPECT_EQ(StoredFields(loaded), StoredFields(original));
    EXPECT_EQ(loaded.scale, 1.0);
}

TEST(ZoFontDescriptor, MissingKeysKeepTheirFieldsAndAnyNumberButZeroIsTrue)
{
    ZoFontDescriptor font = MakeFancyDescriptor();
    font.italic = false;
    ZoPropertyMap map;
    // The one key in the map. Its 2 turns italic back to true, and the missing keys leave the
    // other fields alone, so the font equals the fancy one again.
    map.SetInt(L"Italic", 2);

    font.Serialize(/*load=*/true, map);

    EXPECT_EQ(StoredFields(font), StoredFields(MakeFancyDescriptor()));
}

TEST(ZoFontHolder, ReleasesAnOwnedFontExactlyOnce)
{
    CountingFont font;
    {
        ZoFontHolder first(&font, ZoOwnership::Owned);
        // Setting the same font again as borrowed neither releases it nor ends the ownership: the
        // count is 0 inside the block and 1 after it.
        first.Reset(&font, ZoOwnership::Borrowed);
        ZoFontHolder second(std::move(first));
        ZoFontHolder third;
        // Each move hands the ownership on, so of the three holders just the last one releases the
        // font.
        third = std::move(second);
        EXPECT_EQ(font.GetReleaseCount(), 0);
    }
    EXPECT_EQ(font.GetReleaseCount(), 1);
}

TEST(ZoCreateFont, ReplacesABorrowedFontWithoutReleasingIt)
{
    CountingFont borrowed;
    ZoFontHolder holder(&borrowed, ZoOwnership::Borrowed);

    ASSERT_TRUE(ZoCreateFont(holder, MakeFancyDescriptor()));

    EXPECT_EQ(borrowed.GetReleaseCount(), 0);
    EXPECT_TRUE(holder.IsOwned());
    ZoFontDescriptor made;
    // Asks the new font for its own description, which must match the one it was made from.
    ASSERT_TRUE(holder->GetDescriptor(made));
    EXPECT_EQ(StoredFields(made), StoredFields(MakeFancyDescriptor()));
}
