#include "ui/report/ZoRedrawThread.h"

#include "core/host/HostServices.h"
#include "core/system/ZoTimer.h"
#include "ui/window/ZoWnd.h"

#include <algorithm>

namespace
{
constexpr float kMsPerSecond = 1000.0f;
constexpr float kMinFramesPerSecond = 1.0f;
constexpr int kPaintTimeoutMs = 1000;
constexpr int kMinFrameGapMs = 5;
// The thread is stopped from within a paint, which should not be held up for longer than that takes.
constexpr int kStopPollMs = 1;
} // namespace

ZoRedrawThread::ZoRedrawThread(const Settings& settings)
    : m_settings(settings),
      m_paintEvent(::CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr))
{
    ZoThread::SetPollInterval(kStopPollMs);
}

ZoRedrawThread::~ZoRedrawThread()
{
    ZoThread::Stop();
}

bool ZoRedrawThread::OnStarting()
{
    LocateTarget();
    return true;
}

void ZoRedrawThread::OnPainted()
{
    LocateTarget();
    ::SetEvent(m_paintEvent.Get());
}

bool ZoRedrawThread::Run()
{
    const float periodMs = kMsPerSecond / std::max(m_settings.framesPerSecond, kMinFramesPerSecond);
    const HANDLE paintEvent = m_paintEvent.Get();

    while (!IsStopRequested())
    {
        ::ResetEvent(paintEvent);
        const ZoTimer frameClock;
        InvalidateNativeArea();
        if (m_settings.waitForPaint)
            WaitIndirect(kPaintTimeoutMs, &paintEvent);
        WaitIndirect(std::max(static_cast<int>(periodMs - frameClock.GetElapsedMs()), kMinFrameGapMs));
    }
    return true;
}

bool ZoRedrawThread::OnMainThreadMessage(int message, std::int64_t)
{
    if (message == kRedrawMessage && !IsStopRequested() && m_settings.target)
        m_settings.target->Invalidate(/*updateNow=*/false, m_settings.rect.IsEmpty() ? nullptr : &m_settings.rect);
    return true;
}

void ZoRedrawThread::LocateTarget()
{
    NativeArea area;
    const ZoWndPtr& target = m_settings.target;
    if (const ZoWndPtr host = target.IsAlive() ? target->GetNativeHost(ZoNativeHostSearch::FromSelf) : ZoWndPtr())
    {
        const ZoRect rect = m_settings.rect.IsEmpty() ? target->GetClientRect() : m_settings.rect;
        area.window = host.GetHandle();
        area.rect = GetHostScaling().RectToNative(host->ScreenToClient(target->ClientToScreen(rect)),
                                                  ZoCoordinateSpace::Client);
    }

    const ZoAutoLock lock(m_areaLock);
    m_area = area;
}

void ZoRedrawThread::InvalidateNativeArea()
{
    const ZoAutoLock lock(m_areaLock);
    if (m_area.window)
        ::InvalidateRect(m_area.window, &m_area.rect, /*bErase=*/FALSE);
}
