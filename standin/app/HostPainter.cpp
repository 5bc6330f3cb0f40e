#include "standin/app/HostPainter.h"

#include "standin/RoundedRect.h"
#include "standin/app/HostText.h"

#include <cmath>

namespace
{
constexpr COLORREF kBackground = RGB(0x16, 0x1A, 0x23);
constexpr COLORREF kCard = RGB(0x22, 0x28, 0x35);
constexpr COLORREF kRaisedCard = RGB(0x30, 0x39, 0x4C);
constexpr COLORREF kUnlit = RGB(0x41, 0x4A, 0x5E);
constexpr COLORREF kAccent = RGB(0xFF, 0xC5, 0x4D);
constexpr COLORREF kText = RGB(0xF2, 0xF4, 0xF8);
constexpr COLORREF kDimText = RGB(0x9F, 0xA9, 0xBD);

constexpr int kTitleFontHeight = 28;
constexpr int kNameFontHeight = 16;
constexpr int kTextFontHeight = 13;

constexpr int kCornerRadius = 8;
constexpr int kPadding = 18;
constexpr int kEntryGap = 8;
constexpr int kPanelHeadingHeight = 52;
constexpr int kLightRowHeight = 54;
constexpr int kHalvesGap = 2;
constexpr int kBulbRadius = 9;
constexpr int kHaloRadius = 18;
constexpr double kHaloOpacity = 0.27;
// The dimmest light that is on still shows.
constexpr double kLeastBrightness = 0.3;

constexpr WORD kBitsPerPixel = 32;
constexpr BYTE kOpaqueAlpha = 255;
constexpr UINT kOneLine = DT_SINGLELINE | DT_END_ELLIPSIS;

void Write(HDC dc, const std::wstring& text, ZoRect rect, const ZoGdiObject<HFONT>& font, COLORREF color, UINT format)
{
    const HGDIOBJ previous = ::SelectObject(dc, font.Get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, color);
    ::DrawTextW(dc, text.c_str(), -1, &rect, format | DT_NOPREFIX);
    ::SelectObject(dc, previous);
}

// Smooth at its edge, which GDI's own shapes are not. With a radius of half the rectangle's side this is a disc.
void FillRounded(HDC dc, const ZoRect& rect, double radius, COLORREF color, double opacity = 1)
{
    const auto [width, height] = std::pair(rect.Width(), rect.Height());
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, kBitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const ZoGdiObject<HBITMAP> bitmap(::CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return;

    const RoundedRect shape{0, 0, static_cast<double>(width), static_cast<double>(height), radius};
    auto* pixel = static_cast<RGBQUAD*>(bits);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const double share = opacity * CoverageAt(shape.DistanceTo(x + 0.5, y + 0.5));
            const auto scale = [share](BYTE channel) { return static_cast<BYTE>(channel * share); };
            *pixel++ = {scale(GetBValue(color)), scale(GetGValue(color)), scale(GetRValue(color)), scale(kOpaqueAlpha)};
        }
    }

    const ZoMemoryDC source(::CreateCompatibleDC(dc));
    ::SelectObject(source.Get(), bitmap.Get());
    ::GdiAlphaBlend(dc, rect.left, rect.top, width, height, source.Get(), 0, 0, width, height,
                    {AC_SRC_OVER, 0, kOpaqueAlpha, AC_SRC_ALPHA});
}

void FillDisc(HDC dc, ZoPoint center, int radius, COLORREF color, double opacity = 1)
{
    FillRounded(dc, ZoRect(center, ZoSize()).Inflated(radius, radius), radius, color, opacity);
}

ZoRect UpperHalf(const ZoRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.Center().y};
}

ZoRect LowerHalf(const ZoRect& rect, int gap)
{
    return {rect.left, rect.Center().y + gap, rect.right, rect.bottom};
}
} // namespace

HostPainter::HostPainter(double scale)
    : m_scale(scale), m_background(::CreateSolidBrush(kBackground)), m_titleFont(MakeFont(kTitleFontHeight)),
      m_nameFont(MakeFont(kNameFontHeight)), m_textFont(MakeFont(kTextFontHeight))
{
}

int HostPainter::Scale(int length) const
{
    return static_cast<int>(std::lround(length * m_scale));
}

ZoRect HostPainter::Scale(const ZoRect& rect) const
{
    return {Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)};
}

HBRUSH HostPainter::PrepareBackground(HDC dc) const
{
    ::SetBkColor(dc, kBackground);
    return GetBackground();
}

HFONT HostPainter::MakeFont(int height) const
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);

    LOGFONTW font = metrics.lfMessageFont;
    font.lfHeight = -Scale(height);
    font.lfWeight = FW_NORMAL;
    font.lfQuality = ANTIALIASED_QUALITY;
    return ::CreateFontIndirectW(&font);
}

void HostPainter::FillCard(HDC dc, const ZoRect& rect, COLORREF color, bool outlined) const
{
    const int radius = Scale(kCornerRadius);
    FillRounded(dc, rect, radius, outlined ? kAccent : color);
    if (outlined)
    {
        const int outline = Scale(1);
        FillRounded(dc, rect.Deflated(outline, outline), radius - outline, color);
    }
}

void HostPainter::DrawFrame(HDC dc, const std::wstring& title) const
{
    const ZoRect client(Scale(kClientSize));
    const ZoRect list = Scale(kListRect);
    const ZoRect home = Scale(kHomeRect);
    ::FillRect(dc, &client, GetBackground());
    Write(dc, title, {list.left, 0, Scale(kButtonRect).left, list.top}, m_titleFont, kText, kOneLine | DT_VCENTER);
    Write(dc, L"Double-click an entry, or press Enter, to run it.", {list.left, home.bottom, home.right, client.bottom},
          m_textFont, kDimText, kOneLine | DT_VCENTER);
}

void HostPainter::DrawEntry(HDC dc, const ZoRect& rect, const HostEntry& entry, bool selected) const
{
    ::FillRect(dc, &rect, GetBackground());
    const ZoRect card = rect.Deflated({0, 0, 0, Scale(kEntryGap)});
    FillCard(dc, card, selected ? kRaisedCard : kCard, selected);

    const ZoRect text = card.Deflated(Scale(kPadding), 0);
    Write(dc, entry.name, UpperHalf(text), m_nameFont, kText, kOneLine | DT_BOTTOM);
    Write(dc, entry.description, LowerHalf(text, Scale(kHalvesGap)), m_textFont, kDimText, kOneLine);
}

void HostPainter::DrawButton(HDC dc, const ZoRect& rect, const wchar_t* text, bool pressed, bool focused) const
{
    ::FillRect(dc, &rect, GetBackground());
    FillCard(dc, rect, pressed ? kUnlit : kRaisedCard, focused);
    Write(dc, text, rect, m_textFont, kText, kOneLine | DT_CENTER | DT_VCENTER);
}

void HostPainter::DrawHome(HDC dc, const std::vector<SimulatedHome::Light>& lights) const
{
    DrawPanel(dc, L"Simulated Ambrel server");
    const ZoRect home = Scale(kHomeRect);
    const int rowHeight = Scale(kLightRowHeight);
    ZoRect row(home.TopLeft() + ZoPoint(0, Scale(kPanelHeadingHeight)), ZoSize(home.Width(), rowHeight));
    for (const SimulatedHome::Light& light : lights)
    {
        DrawLight(dc, row.Deflated(Scale(kPadding), 0), light);
        row = row.Shifted(0, rowHeight);
    }
}

void HostPainter::DrawServerNotice(HDC dc, HostLights lights) const
{
    const bool byAnotherRun = lights == HostLights::SimulatedByAnotherRun;
    DrawPanel(dc, byAnotherRun ? L"Simulated Ambrel server" : L"Your Ambrel server");
    const wchar_t* const notice =
        byAnotherRun ? L"Another run of this program serves the simulated lights, and its window shows them."
                     : L"No lights are simulated. The entries switch those of the server that Configure shows.";
    Write(dc, notice, Scale(kHomeRect).Deflated(Scale(kPadding), Scale(kPanelHeadingHeight)), m_textFont, kText,
          DT_WORDBREAK);
}

void HostPainter::DrawPanel(HDC dc, const wchar_t* heading) const
{
    const ZoRect home = Scale(kHomeRect);
    FillCard(dc, home, kCard, /*outlined=*/false);
    const ZoRect top(home.TopLeft(), ZoSize(home.Width(), Scale(kPanelHeadingHeight)));
    Write(dc, heading, top.Deflated(Scale(kPadding), 0), m_textFont, kDimText, kOneLine | DT_VCENTER);
}

void HostPainter::DrawLight(HDC dc, const ZoRect& row, const SimulatedHome::Light& light) const
{
    const int haloRadius = Scale(kHaloRadius);
    const int bulbRadius = Scale(kBulbRadius);
    const ZoPoint bulb(row.left + haloRadius, row.Center().y);
    FillDisc(dc, bulb, bulbRadius, kUnlit);
    if (light.level > 0)
    {
        const double brightness = std::lerp(kLeastBrightness, 1.0, light.GetFraction());
        FillDisc(dc, bulb, haloRadius, kAccent, kHaloOpacity * brightness);
        FillDisc(dc, bulb, bulbRadius, kAccent, brightness);
    }

    const ZoRect text = row.Deflated({2 * haloRadius + Scale(kEntryGap), 0, 0, 0});
    Write(dc, FromUtf8(light.name), UpperHalf(text), m_nameFont, kText, kOneLine | DT_BOTTOM);
    Write(dc, FromUtf8(light.id), LowerHalf(text, Scale(kHalvesGap)), m_textFont, kDimText, kOneLine);
    Write(dc, FromUtf8(light.DescribeState()), text, m_textFont, light.level > 0 ? kAccent : kDimText,
          kOneLine | DT_RIGHT | DT_VCENTER);
}
