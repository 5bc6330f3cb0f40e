#include "ui/controls/ZoScrollbar.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <cmath>
#include <utility>

namespace
{
constexpr UINT_PTR kPageRepeatTimer = 100;
constexpr UINT_PTR kArrowRepeatTimer = 101;
constexpr UINT_PTR kEnlargeTimer = 102;

// In milliseconds.
constexpr UINT kPageRepeatDelay = 500;
constexpr UINT kPageRepeatInterval = 50;
constexpr UINT kArrowRepeatDelay = 350;
constexpr UINT kArrowRepeatInterval = 25;
constexpr UINT kEnlargeDelay = 250;

constexpr int kDefaultThickness = 16;
constexpr int kShortestThumb = 16; // at 96 DPI
constexpr int kLinesPerStep = 3;

int GetWheelScrollLines()
{
    // The setting "a screen at a time" reads as negative here.
    int lines = 0;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines >= 1 ? lines : kLinesPerStep;
}

// What the bar's fixed operations answer: whether the position changed, and true also when the notification of the
// change destroyed the bar.
bool MovedOrGone(const ZoSurvived<bool>& moved)
{
    return moved.IsGone() || moved.Value();
}
} // namespace

bool ZoScrollbar::Create(const ZoWndPtr& parent, const ZoWndPtr& scrolled, ScrollOrientation orientation)
{
    m_scrolled = scrolled;
    m_orientation = orientation;
    ModifyStyle(WS_VISIBLE, 0);
    SetVisibleFlag(false);
    return Create(parent);
}

int ZoScrollbar::GetThickness() const
{
    int thickness = kDefaultThickness;
    if (const IZoSkinElement* track = FindElement(L"Background"))
        thickness = IsHorizontal() ? track->GetImageSize().Height() : track->GetImageSize().Width();
    return m_enlargeOnHover && m_enlarged ? 2 * thickness : thickness;
}

bool ZoScrollbar::IsActive() const
{
    return m_range.CanScroll() && (IsHorizontal() ? m_ownerRect.Height() : m_ownerRect.Width()) > 2 * GetThickness();
}

bool ZoScrollbar::IsShown() const
{
    return m_mode == ZoScrollbarMode::Always || (m_mode != ZoScrollbarMode::Never && IsActive());
}

ZoRect ZoScrollbar::GetThumbRect() const
{
    return IsActive() ? GetGeometry().GetThumbRect(m_range, ZoScale(kShortestThumb)) : ZoRect();
}

void ZoScrollbar::SetScrollInfo(const SCROLLINFO* info)
{
    const ScrollRange range = info ? ScrollRange::FromScrollInfo(*info) : ScrollRange{};
    const bool changed = std::exchange(m_range, range) != range;

    if (const bool shown = IsShown(); shown != IsVisible())
        SetVisible(shown);
    if (changed)
        Invalidate();
}

bool ZoScrollbar::SetPos(int position, ZoRedraw redraw)
{
    return MovedOrGone(MoveTo(position, redraw));
}

ZoSurvived<bool> ZoScrollbar::ScrollBy(int units)
{
    return MoveTo(std::int64_t{m_range.position} + units, ZoRedraw::Invalidate);
}

ZoSurvived<bool> ZoScrollbar::MoveTo(std::int64_t position, ZoRedraw redraw)
{
    const int allowed = m_range.Clamp(position);
    if (allowed == m_range.position)
        return false;

    m_range.position = allowed;
    if (Fire(ZO_NOTIFY_SCROLL, static_cast<UINT_PTR>(allowed)) == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    if (redraw == ZoRedraw::Invalidate)
        Invalidate();
    return true;
}

bool ZoScrollbar::CanScrollOwner() const
{
    return IsShown() && m_scrolled && m_scrolled->IsEnabled() && (m_scrolled->GetStyle() & WS_DISABLED) == 0;
}

bool ZoScrollbar::Scroll(const ZoPoint& point, ZoRedraw redraw)
{
    return MovedOrGone(ScrollToward(point, redraw));
}

ZoSurvived<bool> ZoScrollbar::ScrollToward(const ZoPoint& point, ZoRedraw redraw)
{
    if (!CanScrollOwner())
        return false;

    const auto positionUnderPoint = [&] {
        return m_range.PositionAt(GetGeometry().GetTrackFraction(point, GetThumbRect(), m_dragOffset));
    };
    switch (m_action)
    {
    case ScrollAction::DragThumb:
        return MoveTo(positionUnderPoint(), redraw);
    case ScrollAction::Page:
        return MoveTo(m_range.PageToward(positionUnderPoint()), redraw);
    case ScrollAction::LineBack:
    case ScrollAction::WheelBack:
        return MoveTo(m_range.position - GetStepAmount(), redraw);
    case ScrollAction::LineForward:
    case ScrollAction::WheelForward:
        return MoveTo(m_range.position + GetStepAmount(), redraw);
    default:
        return false;
    }
}

std::int64_t ZoScrollbar::GetStepAmount() const
{
    if (m_pageSteps)
        return m_range.page;

    const bool wheel = m_action == ScrollAction::WheelBack || m_action == ScrollAction::WheelForward;
    const int lines = wheel ? GetWheelScrollLines() : kLinesPerStep;
    return std::llround(static_cast<float>(m_lineStep) * static_cast<float>(lines) * m_wheelNotches);
}

bool ZoScrollbar::ScrollByWheel(int delta)
{
    if (m_action != ScrollAction::None)
        return false;

    m_action = delta > 0 ? ScrollAction::WheelBack : ScrollAction::WheelForward;
    m_wheelNotches = std::abs(static_cast<float>(delta)) / WHEEL_DELTA;

    // The action ends also when only the window went, since the object stays.
    const ZoWndDeleteProbe probe(this);
    const ZoSurvived<bool> moved = ScrollToward({}, ZoRedraw::Invalidate);
    if (!probe.IsDeleted())
    {
        m_wheelNotches = 1.0F;
        m_action = ScrollAction::None;
    }
    return MovedOrGone(moved);
}

void ZoScrollbar::OnMouseWheel(short delta, const ZoPoint&)
{
    ScrollByWheel(delta);
}

void ZoScrollbar::OnLButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    SetCapture();
    if (!probe.IsGone())
        TakeFocusFromOwner();
    if (probe.IsGone() || StartAction(point) == ZoFate::Gone)
        return;
    ZoControlWnd::OnLButtonDown(point);
}

void ZoScrollbar::TakeFocusFromOwner()
{
    if (ZoIsDescendantWnd(ZoGetFocusWnd(ZoFocusDepth::Innermost), m_scrolled, ZoParentChain::ThroughOwners))
        SetFocus();
}

ZoFate ZoScrollbar::StartAction(const ZoPoint& point)
{
    const ScrollPress press = GetGeometry().HitTest(point, GetThumbRect(), /*jump=*/ZoIsKeyDown(VK_SHIFT));
    m_action = press.action;
    m_dragOffset = press.dragOffset;
    m_pressed = true;

    if (ScrollToward(point, ZoRedraw::Invalidate).IsGone())
        return ZoFate::Gone;

    if (m_action == ScrollAction::Page)
        SetTimer(kPageRepeatTimer, kPageRepeatDelay);
    else if (m_action == ScrollAction::LineBack || m_action == ScrollAction::LineForward)
        SetTimer(kArrowRepeatTimer, kArrowRepeatDelay);
    Invalidate();
    return ZoFate::Alive;
}

void ZoScrollbar::OnMouseMove(const ZoPoint& point)
{
    if (m_enlargeOnHover && !m_enlarged)
        SetTimer(kEnlargeTimer, kEnlargeDelay);

    // The cursor may be well ahead of this message when the owner is slow to scroll.
    if (m_action == ScrollAction::DragThumb && ScrollToward(ZoGetCursorClientPos(this), ZoRedraw::Skip).IsGone())
        return;

    Invalidate();
    ZoControlWnd::OnMouseMove(point);
}

void ZoScrollbar::OnLButtonUp(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ReleaseCapture();
    if (probe.IsGone())
        return;

    KillTimer(kPageRepeatTimer);
    KillTimer(kArrowRepeatTimer);
    m_pressed = false;
    m_action = ScrollAction::None;
    Invalidate();

    if (m_scrolled && HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true))
        m_scrolled->SetFocus();
    if (!probe.IsGone())
        ZoControlWnd::OnLButtonUp(point);
}

void ZoScrollbar::OnMouseLeave()
{
    m_enlarged = false;
    if (m_enlargeOnHover && LayOutParent() == ZoFate::Gone)
        return;

    KillTimer(kEnlargeTimer);
    Invalidate();
    DestroyTooltip();
}

void ZoScrollbar::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case kPageRepeatTimer:
        static_cast<void>(RepeatAction(id, kPageRepeatInterval));
        break;
    case kArrowRepeatTimer:
        static_cast<void>(RepeatAction(id, kArrowRepeatInterval));
        break;
    case kEnlargeTimer:
        KillTimer(id);
        m_enlarged = true;
        static_cast<void>(LayOutParent());
        break;
    default:
        ZoControlWnd::OnTimer(id);
    }
}

ZoFate ZoScrollbar::RepeatAction(UINT_PTR timerId, UINT milliseconds)
{
    KillTimer(timerId);
    if (ScrollToward(ZoGetCursorClientPos(this), ZoRedraw::Invalidate).IsGone())
        return ZoFate::Gone;
    if (m_pressed)
        SetTimer(timerId, milliseconds);
    return ZoFate::Alive;
}

ZoFate ZoScrollbar::LayOutParent()
{
    const ZoWndPtr parent = GetParent();
    if (!parent)
        return ZoFate::Alive;

    const ZoWndDeleteProbe probe(this);
    CLayoutHelper layout(parent->GetClientRect());
    parent->OnLayout(layout);
    return probe.Fate();
}
