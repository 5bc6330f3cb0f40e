#pragma once

#include "core/ZoRect.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoThread.h"
#include "core/system/ZoUniqueHandle.h"
#include "ui/window/ZoWndPtr.h"

// Asks for a repaint of one window at a frame rate while an animation runs; deleting it stops it. The worker never
// touches the window object, which may be moved or torn down meanwhile: it invalidates a locked copy of the window's
// place in its native host, which is taken at the start and after each paint.
class ZoRedrawThread : public ZoThread
{
public:
    // As a main-thread message: invalidate the target once.
    static constexpr int kRedrawMessage = 0;
    static constexpr float kDefaultFramesPerSecond = 30.0F;

    struct Settings
    {
        ZoWndPtr target;
        // In the target's client coordinates; empty for all of it.
        ZoRect rect = {};
        float framesPerSecond = kDefaultFramesPerSecond;
        // A slow paint then lowers the frame rate instead of piling up requests.
        bool waitForPaint = false;
    };

    explicit ZoRedrawThread(const Settings& settings);
    ~ZoRedrawThread() override;

    // For the target to call at the end of each paint.
    void OnPainted();

protected:
    bool OnStarting() override;
    bool Run() override;
    bool OnMainThreadMessage(int message, std::int64_t param) override;

private:
    struct NativeArea
    {
        HWND window = nullptr;
        ZoRect rect;
    };

    void LocateTarget();
    void InvalidateNativeArea();

    const Settings m_settings;
    const ZoHandle m_paintEvent;
    ZoCriticalSection m_areaLock;
    NativeArea m_area;
};
