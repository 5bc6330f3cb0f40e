// Painting the edit control: its background and frame, the cue text, and what to repaint after a change.

#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoSkinElement.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoBackgroundInfo.h"
#include "ui/window/ZoControlFrame.h"
#include "ui/window/ZoScopedClip.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr COLORREF kLinkHighlight = RGB(255, 0, 0);
} // namespace

bool ZoEditCtrl::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    IZoImage& canvas = buffer.GetCanvas();
    if (!Options().customColors)
        RefreshColors();

    if (DrawBackground(buffer, GetClientRect(), cursor))
    {
        if (const ZoScopedClip clip(canvas, GetTextRect()); !clip.IsEmpty())
            GetLayout().PaintText(canvas, cursor);
        UpdateCaret();
    }
    DrawCueText(buffer);
    DrawControls(buffer, update, cursor);

    if (IsCaretLit() && HasKeyboardFocus())
        canvas.FillRect(GetCaretRect(), Colors().text);
    return true;
}

void ZoEditCtrl::RefreshColors()
{
    const bool enabled = GetModel().IsEnabled();
    ZoEditCtrlColors colors{.text = HostColor(enabled ? Palette::EditText : Palette::EditDisabledText),
                            .selectedText = HostColor(Palette::EditSelectedText),
                            .cueText = HostColor(Palette::EditCueText),
                            .linkHighlight = kLinkHighlight,
                            .selectionBackground = HostColor(Palette::EditSelection)};

    switch (m_windowOptions.frameStyle)
    {
    case ZO_EDIT_FRAME_EDIT:
        break;
    case ZO_EDIT_FRAME_SEARCH:
        colors.text = HostColor(Palette::SearchText);
        colors.selectedText = HostColor(Palette::SearchSelectedText);
        colors.selectionBackground = HostColor(Palette::SearchSelection);
        break;
    case ZO_EDIT_FRAME_COMBO:
        colors.text = HostColor(enabled ? Palette::ControlText : Palette::ControlDisabledText);
        colors.linkHighlight = HostColor(Palette::ControlHotText);
        break;
    default:
        return;
    }
    Colors() = colors;
}

bool ZoEditCtrl::DrawBackground(CGDIBuffer& buffer, const ZoRect& rect, const ZoPoint& cursor)
{
    if (Options().noBackground)
        return true;

    const bool hot = rect.Contains(cursor);
    ZoBackgroundInfo background;
    if (m_windowOptions.frameStyle == ZO_EDIT_FRAME_EDIT)
        background.SetSkinElement(L"Frame::Edit", L"Background", GetFrameState(hot));
    else if (m_windowOptions.frameStyle == ZO_EDIT_FRAME_SEARCH)
        background.SetSkinElement(L"PlayerBar", L"Search", ZoSkinState::kNormal);
    else if (m_windowOptions.frameStyle == ZO_EDIT_FRAME_COMBO)
        DrawComboFrame(buffer, rect, {}, {.hot = hot, .withArrow = true, .noEllipsis = true});

    background.Paint(*this, buffer, rect, {});
    return true;
}

int ZoEditCtrl::GetFrameState(bool hot)
{
    if (!GetModel().IsEnabled())
        return ZoSkinState::kDisabled;
    if (IsReadOnly())
        return ZoSkinState::kNormal;
    if (HasKeyboardFocus())
        return ZoSkinState::kFocused;
    return hot ? ZoSkinState::kHot : ZoSkinState::kNormal;
}

void ZoEditCtrl::DrawCueText(CGDIBuffer& buffer)
{
    const ZoEditCtrlOptions& options = Options();
    if (!options.cueTextEnabled || !IsTextEmpty() || !GetModel().IsEnabled())
        return;
    if (HasKeyboardFocus() && !options.cueTextWhileFocused && options.readOnly != ZoEditReadOnly::DisplayOnly)
        return;

    if (const ZoString cue = GetCueText(); !cue.IsEmpty())
    {
        const IZoFont* font = IsCueTextBold(cue) ? m_boldFont.Get() : GetFont();
        buffer.GetCanvas().DrawText(cue.c_str(), GetTextRect(), Colors().cueText, font, options.cueTextFlags);
    }
}

// A change of the text repaints the lines that were laid out anew, and those below them only if they moved. Whatever
// else a layout changes, it repaints the whole control.
bool ZoEditCtrl::InvalidateLaidOutText()
{
    const ZoEditCtrlLayout::Damage& damage = GetLayout().GetDamage();
    if (damage.all)
    {
        Invalidate();
        return false;
    }

    const int scrollY = GetScrollOffset().y;
    ZoRect rect = GetClientRect();
    rect.top = std::max(rect.Top(), damage.top - scrollY);
    if (damage.bottom != std::numeric_limits<int>::max())
        rect.bottom = std::min(rect.Bottom(), damage.bottom - scrollY);
    if (!rect.IsEmpty())
        InvalidateRect(rect);
    return true;
}

void ZoEditCtrl::InvalidateLineAt(const ZoPoint& point)
{
    const int scrollY = GetScrollOffset().y;
    const std::span<const ZoRect> lines = GetLayout().GetLines();
    const auto line = std::ranges::upper_bound(lines, point.y + scrollY, {}, &ZoRect::bottom);
    if (line != lines.end() && line->Shifted(0, -scrollY).Contains(point))
        InvalidateRect(line->Shifted(0, -scrollY));
}
