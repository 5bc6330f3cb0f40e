#pragma once

#include "core/host/api/IZoFontFactory.h"
#include "core/system/ZoCriticalSection.h"
#include "standin/image/Font.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>

// Makes fonts, and owns their typefaces and the default font for as long as the library is in use.
class FontFactory final : public IZoFontFactory
{
public:
    struct Look
    {
        double scaleFactor = 1.0;
        bool fixedWidth = false;
    };

    struct StyledText
    {
        std::wstring_view text;
        const Typeface& typeface;
    };

    FontFactory();

    IZoFont* GetDefaultFont() override { return m_defaultFont; }
    void GetDefaultDescriptor(ZoFontDescriptor& descriptor) override { GetDefaultFont()->GetDescriptor(descriptor); }
    IZoFont* CreateFont(int sizePercent, UINT weightPercent, bool italic) override;
    IZoFont* CreateFromDescriptor(ZoByValue<ZoFontDescriptor> descriptor, int flags) override;
    using IZoFontFactory::CreateFromDescriptor;
    IZoFont* FromHFONT(HFONT font) override;
    void ReleaseFont(IZoFont* font) override;
    ZoSize* MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                        int maxWidth) override;
    using IZoFontFactory::MeasureText;

    // Fonts that exist, the default one included, stay as they are.
    void SetLook(const Look& look);
    // A text that is one <font size="N%"> element is shown without the tags, at that share of the font's size.
    StyledText ReadStyle(const wchar_t* text, int length, const IZoFont* font);

private:
    IZoFont* MakeFont(const FontStyle& style);
    const Typeface& GetTypeface(const FontStyle& style);

    ZoCriticalSection m_lock;
    Look m_look;
    std::wstring m_defaultFace;
    std::map<Typeface::Key, Typeface> m_typefaces;
    // One for each look that has been set; the last is the current one.
    std::deque<Font> m_defaultFonts;
    std::atomic<Font*> m_defaultFont = nullptr;
};
