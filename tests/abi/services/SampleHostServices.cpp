// A sample of the host's services, built in the host's ABI from the operations as the host declares them: class
// results by value, and a real virtual destructor where the product deletes the object. The product's tests reach it
// through the product's own headers and holders. Every object that the product may delete counts its destruction
// here, so that a second destruction, or one through a wrong slot, shows.

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "standin/tools/window/OwnWindowMap.h"
#include "tests/abi/runtime/WideText.h"
#include "ui/window/ZoWndPtr.h"

#include <cstdint>

namespace
{
enum class ScaleMode : int
{
    Design = 0,
    Content = 1,
    SystemMetric = 2,
};

enum class CoordinateSpace : int
{
    Client = 0,
    Screen = 1,
    Monitor = 2,
};

// The host's declarations in their slot order, as far as the calls of the product's tests reach. A slot before one
// of those is here even when nothing calls it, so that the later ones stand where the host has them.
class IZoScaling
{
public:
    virtual int Scale(int length, ScaleMode mode) const = 0;
    virtual double GetScaleFactor() const = 0;
    virtual ZoRect RectFromNative(const ZoRect& rect, CoordinateSpace space) const = 0;
    virtual ZoRect RectToNative(const ZoRect& rect, CoordinateSpace space) const = 0;
    virtual ZoPoint PointFromNative(const ZoPoint& point, CoordinateSpace space) const = 0;

protected:
    ~IZoScaling() = default;
};

class IZoImage
{
public:
    virtual ~IZoImage() = default;

    virtual bool Create(int width, int height, HDC compatibleDC, int flags) = 0;
    virtual bool CreateShape(const ZoRect& rect, int edgeWidth, int cornerRadius, int opacity, COLORREF color,
                             bool hollow, bool overScreen) = 0;
    virtual bool CopyFrom(const IZoImage& source) = 0;
    virtual bool IsValid() const = 0;
    virtual ZoRect GetRect() const = 0;
    virtual ZoSize GetSize() const = 0;
};

// A text that the caller owns, as the host hands one over: a BSTR alone.
class OwnedText
{
public:
    explicit OwnedText(const wchar_t* text) : m_text(::SysAllocString(text)) {}
    OwnedText(const OwnedText&) = delete;
    OwnedText& operator=(const OwnedText&) = delete;
    ~OwnedText() { ::SysFreeString(m_text); }

private:
    BSTR m_text;
};

class IZoSettingsKey
{
public:
    virtual ~IZoSettingsKey() = default;

    virtual std::uint32_t ReadInt(const wchar_t* name, int defaultValue, int flags, int reserved) const = 0;
    virtual OwnedText ReadString(const wchar_t* name, const wchar_t* defaultValue, int flags, const wchar_t* extraText,
                                 int reserved) const = 0;
};

class IZoFocusTracker
{
public:
    virtual void SetFocus(const ZoWndPtr& window) = 0;
    virtual ZoWndPtr GetFocus(bool includeWindowless) = 0;
    virtual bool HasFocus(const ZoWndPtr& window, bool includeDescendants, bool includeWindowless) = 0;
    virtual ZoWndPtr GetFocusedChild(const ZoWndPtr& window, bool forKeyboard) = 0;
    virtual void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr& previous) = 0;
    virtual void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr& next) = 0;

protected:
    ~IZoFocusTracker() = default;
};

// How many objects the library has made, and how many of them are destroyed.
struct Ledger
{
    int made = 0;
    int destroyed = 0;
};

constinit Ledger g_ledger;

// Counts the objects that hold one. A member rather than a base: an empty base behind a polymorphic one may lie
// past the end of the object in this ABI.
class Counted
{
public:
    Counted() { ++g_ledger.made; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { ++g_ledger.destroyed; }
};

// Twice the design size, with a monitor that starts at (1920, 0) in native pixels.
class SampleScaling final : public IZoScaling
{
public:
    static constexpr int kFactor = 2;
    static constexpr ZoPoint kMonitorOrigin{1920, 0};

    int Scale(int length, ScaleMode mode) const override
    {
        return mode == ScaleMode::SystemMetric ? length : length * kFactor;
    }

    double GetScaleFactor() const override { return kFactor; }

    ZoRect RectFromNative(const ZoRect& rect, CoordinateSpace space) const override
    {
        const ZoPoint topLeft = PointFromNative(rect.TopLeft(), space);
        const ZoPoint bottomRight = PointFromNative(rect.BottomRight(), space);
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    ZoRect RectToNative(const ZoRect& rect, CoordinateSpace space) const override
    {
        const ZoPoint topLeft = PointToNative(rect.TopLeft(), space);
        const ZoPoint bottomRight = PointToNative(rect.BottomRight(), space);
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    ZoPoint PointFromNative(const ZoPoint& point, CoordinateSpace space) const override
    {
        const ZoPoint relative = point - OriginOf(space);
        return {relative.x / kFactor, relative.y / kFactor};
    }

private:
    static ZoPoint PointToNative(const ZoPoint& point, CoordinateSpace space)
    {
        return ZoPoint(point.x * kFactor, point.y * kFactor) + OriginOf(space);
    }

    static ZoPoint OriginOf(CoordinateSpace space)
    {
        return space == CoordinateSpace::Monitor ? kMonitorOrigin : ZoPoint{};
    }
};

constinit SampleScaling g_scaling;

class SampleImage final : public IZoImage
{
public:
    bool Create(int width, int height, HDC, int) override
    {
        m_size = {width > 0 ? width : 0, height > 0 ? height : 0};
        return IsValid();
    }

    bool CreateShape(const ZoRect& rect, int, int, int, COLORREF, bool, bool) override
    {
        return Create(rect.Width(), rect.Height(), nullptr, 0);
    }

    bool CopyFrom(const IZoImage& source) override
    {
        const ZoSize size = source.GetSize();
        return Create(size.cx, size.cy, nullptr, 0);
    }

    bool IsValid() const override { return !m_size.IsEmpty(); }
    ZoRect GetRect() const override { return {0, 0, m_size.cx, m_size.cy}; }
    ZoSize GetSize() const override { return m_size; }

private:
    ZoSize m_size;
    Counted m_counted;
};

// One value of each kind.
class SampleSettingsKey final : public IZoSettingsKey
{
public:
    static constexpr const wchar_t* kIntName = L"Count";
    static constexpr std::uint32_t kIntValue = 190056;
    static constexpr const wchar_t* kStringName = L"LastSelectedAmbrelServer";
    static constexpr const wchar_t* kStringValue = L"http://192.168.1.20:52125/";

    std::uint32_t ReadInt(const wchar_t* name, int defaultValue, int, int) const override
    {
        return IsSameText(name, kIntName) ? kIntValue : static_cast<std::uint32_t>(defaultValue);
    }

    OwnedText ReadString(const wchar_t* name, const wchar_t* defaultValue, int, const wchar_t*, int) const override
    {
        return OwnedText(IsSameText(name, kStringName) ? kStringValue : defaultValue);
    }

private:
    Counted m_counted;
};

// Remembers the one window that has the focus. It knows no window hierarchy, so no window has a focused child, and
// without windowless controls only a window with a native handle counts.
class SampleFocusTracker final : public IZoFocusTracker
{
public:
    void SetFocus(const ZoWndPtr& window) override { m_focus = window; }

    ZoWndPtr GetFocus(bool includeWindowless) override
    {
        return includeWindowless || m_focus.GetHandle() ? m_focus : ZoWndPtr();
    }

    bool HasFocus(const ZoWndPtr& window, bool, bool includeWindowless) override
    {
        return window && window.IsSame(GetFocus(includeWindowless));
    }

    ZoWndPtr GetFocusedChild(const ZoWndPtr&, bool) override { return {}; }

    void OnSetFocus(const ZoWndPtr& window, const ZoWndPtr&) override { SetFocus(window); }

    void OnKillFocus(const ZoWndPtr& window, const ZoWndPtr&) override
    {
        if (window.IsSame(m_focus))
            m_focus.Reset();
    }

private:
    ZoWndPtr m_focus;
    Counted m_counted;
};
} // namespace

extern "C" BOOL WINAPI SampleHostServicesEntry(HINSTANCE, DWORD, void*)
{
    return TRUE;
}

// Host-owned.
extern "C" __declspec(dllexport) IZoScaling* GetSampleScaling()
{
    return &g_scaling;
}

// The caller owns the results of these two.
extern "C" __declspec(dllexport) IZoImage* CreateSampleImage()
{
    return new SampleImage;
}

extern "C" __declspec(dllexport) IZoSettingsKey* OpenSampleSettingsKey()
{
    return new SampleSettingsKey;
}

// Host-owned: the host ends it with EndSampleFocusTracker.
extern "C" __declspec(dllexport) IZoFocusTracker* CreateSampleFocusTracker()
{
    return new SampleFocusTracker;
}

extern "C" __declspec(dllexport) void EndSampleFocusTracker(IZoFocusTracker* tracker)
{
    delete static_cast<SampleFocusTracker*>(tracker);
}

// How many of the objects above the library has made, and how many of them it has destroyed.
// The sample has no window map: every handle that its weak pointers are given stands for a foreign window.
IZoWindowMap* FindOwnWindowMap()
{
    return nullptr;
}

extern "C" __declspec(dllexport) int CountSampleObjectsMade()
{
    return g_ledger.made;
}

extern "C" __declspec(dllexport) int CountSampleObjectsDestroyed()
{
    return g_ledger.destroyed;
}
