#pragma once

#include "core/ZoRect.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/app/HostList.h"
#include "standin/server/SimulatedHome.h"

#include <string>
#include <vector>

// What the panel beside the list shows: the lights that the entries switch, or where they are.
enum class HostLights
{
    Simulated,
    SimulatedByAnotherRun, // That run's window shows them.
    OnAnotherServer,
};

// The look of the host's window: its measures, and the drawing of each part, at a scale. It owns the fonts.
class HostPainter
{
public:
    // At scale 1.
    static constexpr ZoSize kClientSize{760, 470};
    static constexpr ZoRect kListRect{24, 84, 440, 424};
    static constexpr ZoRect kButtonRect{616, 26, 736, 60};
    static constexpr ZoRect kHomeRect{460, 84, 736, 416};
    static constexpr int kEntryHeight = 68;

    explicit HostPainter(double scale = 1);

    // A measure at scale 1, at this painter's scale.
    [[nodiscard]] int Scale(int length) const;
    [[nodiscard]] ZoRect Scale(const ZoRect& rect) const;
    [[nodiscard]] ZoSize Scale(ZoSize size) const { return {Scale(size.cx), Scale(size.cy)}; }

    [[nodiscard]] HBRUSH GetBackground() const { return m_background.Get(); }
    // Readies a control's context to fill with the window's background, as an empty list does where its focus would
    // be, and answers the brush for the rest.
    HBRUSH PrepareBackground(HDC dc) const;

    void DrawFrame(HDC dc, const std::wstring& title) const;
    void DrawEntry(HDC dc, const ZoRect& rect, const HostEntry& entry, bool selected) const;
    void DrawButton(HDC dc, const ZoRect& rect, const wchar_t* text, bool pressed, bool focused) const;
    void DrawHome(HDC dc, const std::vector<SimulatedHome::Light>& lights) const;
    // In place of the home, when this program does not serve it.
    void DrawServerNotice(HDC dc, HostLights lights) const;

private:
    void DrawPanel(HDC dc, const wchar_t* heading) const;
    void DrawLight(HDC dc, const ZoRect& row, const SimulatedHome::Light& light) const;
    void FillCard(HDC dc, const ZoRect& rect, COLORREF color, bool outlined) const;
    [[nodiscard]] HFONT MakeFont(int height) const;

    double m_scale;
    ZoGdiObject<HBRUSH> m_background;
    ZoGdiObject<HFONT> m_titleFont;
    ZoGdiObject<HFONT> m_nameFont;
    ZoGdiObject<HFONT> m_textFont;
};
