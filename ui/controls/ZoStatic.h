#pragma once

#include "core/host/api/ZoTextFlags.h"
#include "ui/controls/ZoButtonBase.h"
#include "ui/window/ZoControlFrame.h"

#include <cstdint>

// How a ZoStatic looks and behaves.
namespace ZoStaticStyle
{
// A sunken frame around the text, as for a status line.
inline constexpr std::uint32_t kBoxed = 0x1;
// A line from the end of the text to the right edge.
inline constexpr std::uint32_t kSeparator = 0x2;
// Set by a link once it has been opened.
inline constexpr std::uint32_t kVisited = 0x4;
inline constexpr std::uint32_t kTranslate = 0x8;
// Clickable texts and links are underlined unless these say otherwise.
inline constexpr std::uint32_t kNoUnderline = 0x10;
inline constexpr std::uint32_t kNoHotUnderline = 0x20;
inline constexpr std::uint32_t kNoHitTest = 0x40;
inline constexpr std::uint32_t kDropArrow = 0x80;
// A text that is cut off shows whole as a tooltip.
inline constexpr std::uint32_t kTruncationTooltip = 0x100;
} // namespace ZoStaticStyle

// A text in a window: a label, a status line, a separator, a clickable text or a link.
// ZoCompositeWnd::CreateStatic makes one that its parent owns.
class ZoStatic : public ZoButtonBase
{
public:
    // Most static texts are no buttons, so none answers to that name.
    ZO_WND_CLASS(ZoStatic, ZoControlWnd); // NOLINT(bugprone-parent-virtual-call): skips the button on purpose.

    enum class Mode
    {
        Plain,
        Clickable, // fires ZO_NOTIFY_CLICK
        Hyperlink, // opens its URL
    };

    struct Colors
    {
        COLORREF normal = kPaletteColor;
        COLORREF disabled = kPaletteColor;
        COLORREF hot = kPaletteColor;
    };

    // Line modes. Any higher number makes the control want the height of so many lines.
    static constexpr int kAnyLines = -1;
    static constexpr int kSingleLine = 1;

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    bool AcceptsHitTest(ZoHitMode mode, bool includeParents) const override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    bool HitTest(const ZoPoint& point, ZoHitMode mode) const override;
    ZoString GetTooltipText(const ZoPoint& point) override;
    bool TooltipObeysSetting() const override { return false; }
    bool ShowsHandCursor() const override { return IsClickable(); }
    bool IsClickable() const override { return m_mode != Mode::Plain; }
    void OnClick() override;

    // The text as it is shown, translated if the style asks for that.
    ZoString GetDisplayText() const;

    // ZoStaticStyle flags.
    bool HasStaticStyle(std::uint32_t flag) const { return (m_staticStyle & flag) != 0; }
    void ModifyStaticStyle(std::uint32_t remove, std::uint32_t add);

    // ZoTextFlags for drawing and measuring the text.
    std::uint32_t GetFormat() const { return m_format; }
    void ModifyFormat(std::uint32_t remove, std::uint32_t add);

    void SetMode(Mode mode);
    void SetLineMode(int lineMode);
    void SetColors(const Colors& colors);
    void SetMinimumWidth(int width);
    void SetURL(const ZoString& url) { m_url = url; }

private:
    void OnAppearanceChanged();
    // Answers whether the control survived the shell and the message box.
    ZoFate OpenLink();
    bool IsTextCutOff() const;
    ZoSize MeasureContent(int widthLimit) const;
    COLORREF GetCurrentColor() const;
    std::uint32_t GetLayoutFlags() const;
    std::uint32_t GetDrawFlags(const ZoString& text, int height) const;

    // Draws the text with its box, arrow and line, and answers the rectangle that the text took.
    ZoRect PaintText(CGDIBuffer& buffer) const;

    Mode m_mode = Mode::Plain;
    std::uint32_t m_format = ZoTextFlags::kNone;
    std::uint32_t m_staticStyle = 0;
    int m_lineMode = kAnyLines;
    Colors m_colors;
    ZoString m_url;
    ZoRect m_textRect; // as last drawn; only this takes the mouse
    int m_minimumWidth = 0;
};
