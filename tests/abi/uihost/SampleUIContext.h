#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/host/api/IZoUIContext.h"
#include "core/host/api/IZoWindowMap.h"
#include "tests/abi/uihost/SampleFocusTracker.h"

// The scaling service as the host declares it, with class results by value.
class IZoScaling
{
public:
    enum class Mode : int
    {
        Design = 0,
        Content = 1,
        SystemMetric = 2,
    };
    enum class Space : int
    {
        Client = 0,
        Screen = 1,
        Monitor = 2,
    };

    virtual int Scale(int length, Mode mode) const = 0;
    virtual double GetScaleFactor() const = 0;
    virtual ZoRect RectFromNative(const ZoRect& rect, Space space) const = 0;
    virtual ZoRect RectToNative(const ZoRect& rect, Space space) const = 0;
    virtual ZoPoint PointFromNative(const ZoPoint& point, Space space) const = 0;

protected:
    ~IZoScaling() = default;
};

// At 96 DPI logical units are native pixels.
class SampleScaling final : public IZoScaling
{
public:
    int Scale(int length, Mode) const override { return length; }
    double GetScaleFactor() const override { return 1.0; }
    ZoRect RectFromNative(const ZoRect& rect, Space) const override { return rect; }
    ZoRect RectToNative(const ZoRect& rect, Space) const override { return rect; }
    ZoPoint PointFromNative(const ZoPoint& point, Space) const override { return point; }
};

class SampleWindowMap final : public IZoWindowMap
{
public:
    void Add(HWND handle, ZoWnd* window) override;
    void Remove(HWND handle) override;
    ZoWnd* Lookup(HWND handle, bool searchParents) const override;

private:
    static constexpr int kCapacity = 256;

    struct Entry
    {
        HWND handle;
        ZoWnd* window;
    };

    Entry m_entries[kCapacity] = {};
    int m_count = 0;
};

// What the pump does while the queue is quiet: no input and no posted message for a while, whatever painting and
// timers go on.
class IIdleTask
{
public:
    virtual void OnIdle() = 0;

protected:
    ~IIdleTask() = default;
};

// Hands each message first to PreTranslateMessage of its window and its parents, then to the window procedure,
// which gives it to the window object that the map names.
class SampleMessagePump final : public IZoMessagePump
{
public:
    explicit SampleMessagePump(const SampleWindowMap& windows);
    SampleMessagePump(const SampleMessagePump&) = delete;
    SampleMessagePump& operator=(const SampleMessagePump&) = delete;
    ~SampleMessagePump();

    bool PumpMessage(MSG& message) override;
    void DispatchMessage(MSG& message) override;
    bool RouteMessage(MSG& message, bool dispatch, bool includeParents) override;
    WNDPROC GetWindowProc() override { return WindowProc; }
    void RestoreWindowProc(HWND window, WNDPROC& savedProc) override;

    // The task runs whenever the queue has been quiet for a while; null stops it.
    void SetIdleTask(IIdleTask* task) { m_idleTask = task; }

private:
    static LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    // After a while without input or posted messages.
    void RunIdleTaskIfQuiet();

    static inline SampleMessagePump* s_current = nullptr;

    const SampleWindowMap& m_windows;
    IIdleTask* m_idleTask = nullptr;
    // Messages that the window procedure has handed on, sent ones included.
    unsigned m_deliveries = 0;
    ULONGLONG m_lastActivity = 0;
};

// Owns the four window services.
class SampleUIContext final : public IZoUIContext
{
public:
    IZoMessagePump* GetMessagePump(bool) override { return &m_pump; }
    IZoFocusTracker* GetFocusTracker(bool) override { return &m_focusTracker; }
    IZoWindowMap* GetWindowMap(bool) override { return &m_windows; }
    IZoScaling* GetScaling(bool) override { return &m_scaling; }

    SampleMessagePump& GetPump() { return m_pump; }
    SampleFocusTracker& GetTracker() { return m_focusTracker; }

private:
    SampleWindowMap m_windows;
    SampleMessagePump m_pump{m_windows};
    SampleFocusTracker m_focusTracker;
    SampleScaling m_scaling;
};
