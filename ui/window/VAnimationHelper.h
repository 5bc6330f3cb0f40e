#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoRect.h"
#include "core/system/ZoTimer.h"
#include "ui/window/ZoWndPtr.h"

#include <memory>
#include <vector>

class CGDIBuffer;
class IZoImage;

// Cross-fades parts of a window: it keeps pictures of their old look, which it owns, and lays them over every paint,
// fainter each time, until their time is up. The window forwards the helper's timer to it.
class VAnimationHelper
{
public:
    VAnimationHelper(const ZoWndPtr& window, UINT_PTR timerId);
    ~VAnimationHelper();

    VAnimationHelper(const VAnimationHelper&) = delete;
    VAnimationHelper& operator=(const VAnimationHelper&) = delete;

    // Takes the rectangle's old look from the buffer. False when there is nothing to fade.
    bool StartFade(const CGDIBuffer& buffer, const ZoRect& rect, UINT milliseconds);

    // The rectangle is in client coordinates. A fade of the same rectangle that still runs is replaced.
    void AddAnimation(ZoBoundaryPtr<IZoImage> image, const ZoRect& rect, UINT milliseconds);

    void Draw(CGDIBuffer& buffer) const;

    // Answers whether the timer was the helper's.
    bool OnTimer(UINT_PTR id);

    [[nodiscard]] int GetAnimationCount() const { return static_cast<int>(m_entries.size()); }

    // The old look's opacity: it falls from 255 to 0 along a square-root curve.
    [[nodiscard]] static int GetOpacity(double elapsedMs, UINT durationMs);

private:
    struct VAnimationHelperInfo
    {
        ZoRect rect;
        ZoBoundaryPtr<IZoImage> image;
        ZoTimer stopwatch;
        UINT duration = 0;
    };

    ZoWndPtr m_window;
    UINT_PTR m_timerId;
    std::vector<VAnimationHelperInfo> m_entries;
};
