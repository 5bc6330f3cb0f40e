#include "ui/controls/ZoButtonBase.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/system/ZoProcessInfo.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <utility>

namespace
{
constexpr UINT kFadeInMilliseconds = 150;
constexpr UINT kFadeOutMilliseconds = 250;

// Other modules of the host claim the space bar by putting a small number into the shared process block.
bool IsSpaceKeyFree()
{
    constexpr std::uint64_t kHighestClaim = 9999;
    const ZoProcessBlock* block = ZoProcessInfo::Get().GetBlock();
    return (block == nullptr) || block->spaceKeyGuard > kHighestClaim;
}

// Null for the state that has the base colour.
const wchar_t* GetTextColorName(ZoButtonState state)
{
    switch (state)
    {
    case ZoButtonState::Hot:
        return L"OverTextColor";
    case ZoButtonState::Pressed:
        return L"PressedTextColor";
    case ZoButtonState::Disabled:
        return L"DisabledTextColor";
    default:
        return nullptr;
    }
}
} // namespace

bool ZoButtonBase::Create(const ZoWndPtr& parent, const ZoString& text)
{
    SetTabStop(true);
    m_text = text;
    SetFont(GetHostFontFactory().GetDefaultFont(), ZoRedraw::Skip, ZoOwnership::Borrowed);
    return Create(parent);
}

void ZoButtonBase::SetText(const ZoString& text)
{
    if (text == m_text)
        return;

    m_text = text;
    SetNeedsLayout();
    Invalidate();
}

ZoString* ZoButtonBase::GetText(ZoString* result) const
{
    return ZoGuardResult(L"ZoButtonBase::GetText", result, [&] { return m_text; });
}

void ZoButtonBase::SetHeldDown(bool heldDown)
{
    if (std::exchange(m_heldDown, heldDown) != heldDown)
        Invalidate();
}

void ZoButtonBase::SetHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        Invalidate();
}

void ZoButtonBase::SetAutoRepeat(int delayMilliseconds, int intervalMilliseconds)
{
    m_repeatDelay = delayMilliseconds;
    m_repeatInterval = intervalMilliseconds;
}

void ZoButtonBase::UpdateVisualState(const ZoPoint& cursor)
{
    const ZoButtonState state = FindVisualState(cursor);
    if (state == m_visualState)
        return;

    // The fade starts from a drawing of the old state, so that goes first.
    RedrawAnimated(state == ZoButtonState::Normal ? kFadeOutMilliseconds : kFadeInMilliseconds);
    m_visualState = state;
}

ZoButtonState ZoButtonBase::FindVisualState(const ZoPoint& cursor) const
{
    if (!IsEnabled())
        return ZoButtonState::Disabled;
    if (!IsClickable())
        return ZoButtonState::Normal;
    if (m_heldDown || m_pressed)
        return ZoButtonState::Pressed;
    if (m_highlighted || HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true) ||
        HitTest(cursor, ZoHitMode::Click))
        return ZoButtonState::Hot;
    return ZoButtonState::Normal;
}

void ZoButtonBase::InvalidateIfClickable()
{
    if (IsClickable())
        Invalidate();
}

void ZoButtonBase::OnMouseMove(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnMouseMove(point);
    if (!probe.IsGone())
        UpdateVisualState(point);
}

void ZoButtonBase::OnMouseEnter(const ZoPoint&)
{
    InvalidateIfClickable();
}

void ZoButtonBase::OnMouseLeave()
{
    DestroyTooltip();
    InvalidateIfClickable();
}

void ZoButtonBase::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    ZoGuardBoundary(L"ZoButtonBase::OnSetFocus", [&] { InvalidateIfClickable(); });
}

void ZoButtonBase::OnKillFocus(ZoByValue<ZoWndPtr> next)
{
    const ZoReceivedCopy received(next);
    ZoGuardBoundary(L"ZoButtonBase::OnKillFocus", [&] { InvalidateIfClickable(); });
}

UINT ZoButtonBase::GetCursorId(const ZoPoint& point)
{
    return ShowsHandCursor() && HitTest(point, ZoHitMode::Move) ? ZoCursorId::kHand : ZoCursorId::kArrow;
}

void ZoButtonBase::OnLButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnLButtonDown(point);
    if (!probe.IsGone() && HitTest(point, ZoHitMode::Click))
        static_cast<void>(BeginPress()); // nothing follows
}

ZoFate ZoButtonBase::BeginPress()
{
    m_pressed = true;
    m_pressStopwatch.Start();

    const ZoWndDeleteProbe probe(this);
    if (IsTabStop())
        SetFocus();
    if (!probe.IsGone())
        SetCapture();
    if (probe.IsGone())
        return ZoFate::Gone;

    m_repeatCount = 0;
    if (m_repeatDelay > 0)
        SetTimer(BUTTON_TIMER_REPEAT, static_cast<UINT>(m_repeatDelay));
    Invalidate();
    return ZoFate::Alive;
}

void ZoButtonBase::OnLButtonUp(const ZoPoint& point)
{
    if (m_pressed && EndPress() == ZoFate::Gone)
        return;
    ZoControlWnd::OnLButtonUp(point);
}

ZoFate ZoButtonBase::EndPress()
{
    m_pressed = false;
    const ZoWndDeleteProbe probe(this);
    ReleaseCapture();
    if (probe.IsGone())
        return ZoFate::Gone;

    KillTimer(BUTTON_TIMER_REPEAT);
    if (std::exchange(m_repeatCount, 0) > 0)
    {
        if (Repeat() == ZoFate::Gone)
            return ZoFate::Gone;
        // A press that has repeated is not a click as well.
        OnMouseClickCancel();
    }
    Invalidate();
    return ZoFate::Alive;
}

void ZoButtonBase::OnTimer(UINT_PTR id)
{
    if (id == BUTTON_TIMER_REPEAT)
        static_cast<void>(OnRepeatTimer());
    else
        ZoControlWnd::OnTimer(id);
}

ZoFate ZoButtonBase::OnRepeatTimer()
{
    KillTimer(BUTTON_TIMER_REPEAT);
    ++m_repeatCount;

    if (Repeat() == ZoFate::Gone)
        return ZoFate::Gone;
    // A handler that pumps messages may have seen the release.
    if (m_pressed && m_repeatInterval > 0)
        SetTimer(BUTTON_TIMER_REPEAT, static_cast<UINT>(m_repeatInterval));
    return ZoFate::Alive;
}

ZoFate ZoButtonBase::Repeat()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnRepeat(); });
}

void ZoButtonBase::OnMButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnMButtonUp(point);
    if (!probe.IsGone())
        static_cast<void>(Fire(ZO_NOTIFY_MCLICK));
}

void ZoButtonBase::OnRButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnRButtonUp(point);
    if (!probe.IsGone())
        static_cast<void>(Fire(ZO_NOTIFY_RCLICK));
}

void ZoButtonBase::OnLButtonClick(const ZoPoint&)
{
    static_cast<void>(Click());
}

void ZoButtonBase::OnLButtonDblClk(const ZoPoint&)
{
    static_cast<void>(Fire(ZO_NOTIFY_DBLCLK));
}

bool ZoButtonBase::IsClickContinuation(const ZoPoint& point, ZoMouseButton button, bool checkTime)
{
    return ZoControlWnd::IsClickContinuation(point, button, checkTime) && IsClickable() &&
           HitTest(point, ZoHitMode::Click) && m_repeatCount == 0;
}

bool ZoButtonBase::WantsKey(UINT key) const
{
    return IsClickable() && (key == VK_RETURN || (key == VK_SPACE && ActivatesOnSpace()));
}

bool ZoButtonBase::IsTabStop() const
{
    return ZoControlWnd::IsTabStop() && IsClickable();
}

void ZoButtonBase::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnKeyDown(key, repeat, flags);

    // A control that was disabled while it had the focus still gets the keys.
    if (probe.IsGone() || !IsClickable() || !IsEnabled())
        return;
    if (key == VK_RETURN || (key == VK_SPACE && ActivatesOnSpace() && IsSpaceKeyFree()))
        static_cast<void>(Click());
}

void ZoButtonBase::OnClick()
{
    if (m_menuButton)
        static_cast<void>(OpenMenu());
    else
        static_cast<void>(Fire(ZO_NOTIFY_CLICK));
}

ZoFate ZoButtonBase::Click()
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { OnClick(); });
}

ZoFate ZoButtonBase::OpenMenu()
{
    const bool wasHovering = GetRunningHoverItem() != kNoHoverItem;
    if (wasHovering && CheckHoverSwitch(HoverSwitch::AfterRest) == ZoFate::Gone)
        return ZoFate::Gone;
    if (GetRunningHoverItem() != GetOwnHoverItem())
        ScheduleHover(GetOwnHoverItem(), wasHovering ? 1 : 0);
    return ZoFate::Alive;
}

ZoHoverItem ZoButtonBase::GetHoverItem(const ZoPoint& point) const
{
    return m_menuButton && HitTest(point, ZoHitMode::Locate) ? GetOwnHoverItem() : kNoHoverItem;
}

void ZoButtonBase::OnHover(ZoHoverItem item)
{
    if (item == GetOwnHoverItem())
        static_cast<void>(Fire(ZO_NOTIFY_HOVER));
}

COLORREF ZoButtonBase::GetTextColor(const ZoString& section) const
{
    constexpr int kWhite = -1;
    const IZoSkin* skin = GetHostSkin();
    if (!skin)
        return HostColor(Palette::ControlText);

    int color = skin->GetInt(section.c_str(), L"TextColor", kWhite);
    if (const wchar_t* name = GetTextColorName(m_visualState))
        color = skin->GetInt(section.c_str(), name, color, /*inherit=*/true, /*inheritSection=*/false);
    return static_cast<COLORREF>(color);
}

ZoRect ZoButtonBase::DrawButtonText(CGDIBuffer& buffer, const ZoRect& rect, const ZoString& section,
                                    CaptionAlignment alignment) const
{
    if (!GetHostSkin())
        return rect;

    ZoString caption = GetText();
    caption.ReplaceMulti({{L"&&", L"&"}});

    std::uint32_t flags = ZoTextFlags::kCaption | ZoTextFlags::kVCenter;
    if (alignment == CaptionAlignment::Center)
        flags |= ZoTextFlags::kCenter | ZoTextFlags::kSingleLine;

    IZoImage& canvas = buffer.GetCanvas();
    const COLORREF color = GetTextColor(section.IsEmpty() ? ZoString(L"Frame::Button") : section);
    const ZoRect drawn = canvas.DrawText(caption.c_str(), rect, color, GetFont(), flags);
    if (!drawn.IsEmpty())
        canvas.SetAlpha(kOpaque, drawn);
    return drawn;
}

int ZoButtonBase::GetLineHeight() const
{
    return GetHostFontFactory().MeasureText(L"", GetFont()).Height();
}
