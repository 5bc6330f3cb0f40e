#include "ui/window/VAnimationHelper.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoWnd.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr UINT kStepMs = 30;

} // namespace

VAnimationHelper::VAnimationHelper(const ZoWndPtr& window, UINT_PTR timerId) : m_window(window), m_timerId(timerId) {}

VAnimationHelper::~VAnimationHelper()
{
    if (m_window.IsAlive())
        m_window->KillTimer(m_timerId);
}

bool VAnimationHelper::StartFade(const CGDIBuffer& buffer, const ZoRect& rect, UINT milliseconds)
{
    if (!m_window.IsAlive() || milliseconds == 0 || rect.IsEmpty() || !buffer.HasDC())
        return false;

    ZoBoundaryPtr<IZoImage> image = CreateHostImage(rect.Size());
    if (!image)
        return false;

    buffer.CopyRectTo(*image, image->GetRect(), rect);
    AddAnimation(std::move(image), rect, milliseconds);
    return true;
}

void VAnimationHelper::AddAnimation(ZoBoundaryPtr<IZoImage> image, const ZoRect& rect, UINT milliseconds)
{
    if (!image || !m_window.IsAlive())
        return;

    const auto running = std::ranges::find(m_entries, rect, &VAnimationHelperInfo::rect);
    VAnimationHelperInfo& entry = running != m_entries.end() ? *running : m_entries.emplace_back();
    entry = {.rect = rect, .image = std::move(image), .stopwatch = ZoTimer(), .duration = milliseconds};
    entry.image->SetDrawMode(ZoDrawMode::Blend);
    m_window->SetTimer(m_timerId, kStepMs);
}

void VAnimationHelper::Draw(CGDIBuffer& buffer) const
{
    IZoImage& canvas = buffer.GetCanvas();
    for (const VAnimationHelperInfo& entry : m_entries)
    {
        if (entry.rect.Intersects(canvas.GetRect()))
        {
            entry.image->SetOpacity(GetOpacity(entry.stopwatch.GetElapsedMs(), entry.duration));
            entry.image->DrawTo(canvas, entry.rect);
        }
    }
}

bool VAnimationHelper::OnTimer(UINT_PTR id)
{
    if (id != m_timerId)
        return false;
    if (!m_window.IsAlive())
        return true;

    // A fade whose time is up is invalidated too, so that its last trace is painted over.
    for (const VAnimationHelperInfo& entry : m_entries)
        m_window->InvalidateRect(entry.rect);
    std::erase_if(m_entries, [](const auto& entry) { return entry.stopwatch.GetElapsedMs() >= entry.duration; });
    if (m_entries.empty())
        m_window->KillTimer(m_timerId);
    return true;
}

int VAnimationHelper::GetOpacity(double elapsedMs, UINT durationMs)
{
    const double progress = std::sqrt(std::clamp(elapsedMs / std::max(durationMs, 1u), 0.0, 1.0));
    return static_cast<int>(kOpaque - kOpaque * progress);
}
