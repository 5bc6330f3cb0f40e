#include "ui/controls/ZoTooltipWnd.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoImage.h"
#include "ui/controls/CTooltipGetInfoThread.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/VAnimationHelper.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <functional>
#include <utility>

namespace
{

constexpr UINT_PTR kAutoHideTimer = 1;
constexpr UINT_PTR kShowDelayTimer = 2;
constexpr UINT_PTR kStillWantedTimer = 3;

constexpr UINT kStillWantedIntervalMs = 100;
constexpr UINT kFadeInMs = 250;

// How far the cursor may stray from where the delay started.
constexpr int kHoverRadius = 60;

bool UserWantsTooltips()
{
    constexpr int kOff = 0;
    constexpr int kOn = 1;
    constexpr int kOffForControls = 3;
    const int setting = GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"View - Tool Tips", kOn);
    return setting != kOff && setting != kOffForControls;
}

} // namespace

ZoTooltipWnd::ZoTooltipWnd() = default;

ZoTooltipWnd::~ZoTooltipWnd()
{
    StopWorker();
    Destroy();
}

void ZoTooltipWnd::OnOwnerMouseMove()
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    if (std::exchange(m_lastCursorPoint, cursor) != cursor || IsShown())
        Update(/*force=*/false);
}

void ZoTooltipWnd::Update(bool force)
{
    if (!m_source)
    {
        Hide();
        return;
    }

    // A worker that was called off does not count: it only waits to be collected.
    const bool active = IsShown() || (m_worker && !m_worker->IsStopRequested());
    const ZoPoint cursor = ZoGetCursorClientPos();
    const CTooltipKey key = m_source->GetKey(cursor);
    if (!active)
    {
        Arm(key, cursor);
    }
    else if (m_options.restartOnKeyChange && key != m_key)
    {
        Hide();
        Arm(key, cursor);
    }
    else if (!m_hoverBox.Contains(cursor))
    {
        Hide();
    }
    else if (force || key != m_key)
    {
        Fetch();
    }
}

void ZoTooltipWnd::Arm(const CTooltipKey& key, const ZoPoint& cursor)
{
    m_hoverBox = ZoRect(cursor, ZoSize()).Inflated(kHoverRadius, kHoverRadius);
    const int sourceDelay = m_source->GetDelay(key);
    const int delay = sourceDelay > 0 ? sourceDelay : m_options.showDelayMs;
    KillTimer(kShowDelayTimer);
    if (delay > 0 && CreateTooltipWindow())
        SetTimer(kShowDelayTimer, delay);
}

bool ZoTooltipWnd::CreateTooltipWindow()
{
    return IsWindow() || Create(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, kTooltipWindowClass, L"", WS_POPUP, {}, nullptr);
}

void ZoTooltipWnd::Fetch()
{
    StopWorker();
    KillTimer(kShowDelayTimer);
    if (!IsStillWanted())
    {
        Hide();
        return;
    }

    // The source works on locals, in case asking it makes the owner delete this window.
    const CTooltipKey key = m_source->GetKey(ZoGetCursorClientPos());
    const ZoWndDeleteProbe probe(this);
    CTooltipContent content = m_source->GetInfo(key);
    if (probe.IsDeleted())
        return;

    m_key = key;
    if (content.async && m_source)
        StartWorker(std::move(content));
    else
        ShowContent(std::move(content));
}

void ZoTooltipWnd::StartWorker(CTooltipContent content)
{
    m_worker = std::make_unique<CTooltipGetInfoThread>(*m_source, m_key, std::move(content),
                                                       std::bind_front(&ZoTooltipWnd::ShowContent, this));
    if (!m_worker->Start(THREAD_PRIORITY_LOWEST))
        Hide();
}

void ZoTooltipWnd::StopWorker()
{
    m_worker.reset();
}

void ZoTooltipWnd::ShowContent(CTooltipContent content)
{
    StopWorker();
    m_fetchedText = std::move(content.text);
    m_fetchedObject = std::move(content.object);
    Show(Layout());
}

void ZoTooltipWnd::Show(ZoBoundaryPtr<IZoImage> rendered)
{
    if (!rendered || !CreateTooltipWindow())
    {
        Hide();
        return;
    }

    m_displayedImage = std::move(rendered);
    if (IsShown())
        StopAnimation();
    else
        StartFadeIn();

    const ZoWndDeleteProbe probe(this);
    SetWindowPos(m_layoutRect, SWP_SHOWWINDOW | SWP_NOACTIVATE | ZoWndPos::kTopMost);
    if (probe.IsGone())
        return;

    SetTimer(kStillWantedTimer, kStillWantedIntervalMs);
    Invalidate();
    KillTimer(kAutoHideTimer);
    if (m_options.autoHideMs > 0)
        SetTimer(kAutoHideTimer, m_options.autoHideMs);
}

// The tooltip fades in as a picture of the screen behind it fades out.
void ZoTooltipWnd::StartFadeIn()
{
    ZoBoundaryPtr<IZoImage> behind = CreateHostImage();
    if (!m_layoutRect.IsEmpty() && behind->CreateShape(m_layoutRect, /*edgeWidth=*/0, /*cornerRadius=*/0, kOpaque,
                                                       /*color=*/0, /*hollow=*/true, /*overScreen=*/true))
        GetAnimationHelper().AddAnimation(std::move(behind), ZoRect(m_layoutRect.Size()), kFadeInMs);
}

void ZoTooltipWnd::Hide()
{
    if (m_worker)
    {
        m_worker->SetStopFlag(true);
        if (!m_worker->IsRunning())
            StopWorker();
    }
    m_displayedImage.reset();
    m_hoverBox = {};

    // Its timers and its fade end with the window.
    Destroy();
}

bool ZoTooltipWnd::IsStillWanted() const
{
    return (m_source != nullptr) && m_owner.IsAlive() && m_owner->IsVisible() && IsCursorOverOwner() &&
           (!m_options.obeySetting || UserWantsTooltips());
}

bool ZoTooltipWnd::IsCursorOverOwner() const
{
    const ZoPoint cursor = ZoGetCursorClientPos();
    if (!m_hoverBox.Contains(cursor))
        return false;

    const ZoWndPtr target = ZoWindowFromPoint(cursor);
    const bool overTooltip = target && target->IsKindOfInChain(kClassName, /*includeParents=*/false);
    if (!overTooltip && !ZoIsDescendantWnd(target, m_owner, ZoParentChain::WithinTopLevel))
        return false;
    return m_options.ignoreCover || ZoIsMouseOverWnd(m_owner, cursor);
}

bool ZoTooltipWnd::PreTranslateMessage(MSG* message)
{
    return ZoGuardBoundary(L"ZoTooltipWnd::PreTranslateMessage", false, [&]() -> bool {
        if (message && message->message == WM_MOUSEMOVE)
            OnOwnerMouseMove();
        return false;
    });
}

void ZoTooltipWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case kAutoHideTimer:
        Hide();
        break;
    case kShowDelayTimer:
        Fetch();
        break;
    case kStillWantedTimer:
        if (IsShown() && !IsStillWanted())
            Hide();
        break;
    default:
        ZoDrawWnd::OnTimer(id);
    }
}

bool ZoTooltipWnd::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    if (m_displayedImage)
        m_displayedImage->DrawTo(buffer.GetCanvas(), GetClientRect());
    return true;
}

ZoFontHolder ZoTooltipWnd::GetFont() const
{
    return {m_options.font ? m_options.font : GetHostFontFactory().GetDefaultFont(), ZoOwnership::Borrowed};
}
