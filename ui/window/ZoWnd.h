#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoWndEvents.h"
#include "ui/window/ZoWndPtr.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

class ZoCompositeWnd;

enum class ZoWndState : std::uint32_t
{
    Constructed, // the object exists, the window does not yet
    Creating,    // until OnInitialize has returned
    Created,
    Destroying, // until OnUninitialize has returned
    Destroyed,  // the window is gone, the object is still there
    Wrapper,    // stands for a native window that no framework object owns
    Subclassed, // a foreign native window whose procedure was taken over
};

// What a hit test is made for. A control may accept one purpose and let another through to what lies below it.
enum class ZoHitMode
{
    Any,    // even a disabled or hidden window
    Locate, // finding the window or hover item under a point
    Move,   // mouse moves and the cursor's shape
    Click,  // buttons, wheels and the context menu
};

// Where the search for a window's native host begins: at the window itself, which is its own host when it has a native
// handle, or at its parent.
enum class ZoNativeHostSearch
{
    FromSelf,
    FromParent,
};

// The value of a dimension about which a window has no wish.
inline constexpr int kNoIdealSize = -1;

// What a layout wants to learn from GetIdealSize.
struct ZoIdealSizeRequest
{
    enum class Kind
    {
        HeightForWidth = 2,
        Width = 4,
    };

    int width = kNoIdealSize;
    int height = kNoIdealSize;
    Kind kind = Kind::Width;
};

// Flags that SetWindowPos takes beside the SWP_ ones: the place in the z-order to move to.
namespace ZoWndPos
{
inline constexpr UINT kTop = 0x01000000;
inline constexpr UINT kTopMost = 0x02000000;
inline constexpr UINT kNotTopMost = 0x04000000;
inline constexpr UINT kBottom = 0x08000000;
} // namespace ZoWndPos

// How a window lets go of the object that it keeps for its owner (ZoWnd::SetOwnedObject).
namespace ZoOwnedObject
{
inline constexpr BYTE kDelete = 0x01; // the window deletes the object
inline constexpr BYTE kArray = 0x02;  // as an array
} // namespace ZoOwnedObject

// Adapts a slot that fills a RECT, POINT or SIZE to ZoCallReturning.
template <class Window, class Value>
auto ZoFilling(const Window* window, void (Window::*slot)(Value&) const)
{
    return [window, slot]<class Result>(Result* result) {
        (window->*slot)(*result);
        return result;
    };
}

// Gives a window class a name of its own; write it first in the public section. IsKindOf is true for that name and
// for whatever KindBase answers to, which is normally the direct base.
#define ZO_WND_CLASS(Class, KindBase)                                                                                  \
    using NamedClass = Class;                                                                                          \
    static constexpr const char* kClassName = #Class;                                                                  \
    const char* GetClassName() const override                                                                          \
    {                                                                                                                  \
        return kClassName;                                                                                             \
    }                                                                                                                  \
    bool IsKindOf(const char* name) const override                                                                     \
    {                                                                                                                  \
        return ZoIsClassName(name, kClassName) || KindBase::IsKindOf(name);                                            \
    }                                                                                                                  \
    static_assert(std::is_base_of_v<ZoWnd, KindBase>)

// Whether a name handed to IsKindOf is that class name; a null name is none.
inline bool ZoIsClassName(const char* name, const char* className)
{
    return name != nullptr && std::string_view(name) == className;
}

// The interface of every window, native or windowless. The host calls through it too, so its table is laid out as
// the host's compiler lays it out (see core/ZoBoundary.h): the order is fixed, a result that is a class comes back
// through storage that the caller hands over, and overloaded operations have names of their own. Each such slot has
// a non-virtual inline of the natural shape right behind it: that compiler places all slots of a name where the name
// is first declared, so a wrapper declared ahead of its slot would move the slot. An override that is called through
// its own class brings the wrappers back with `using ZoWnd::Name;`.
// Geometry is in logical units. Keep a ZoWndPtr, never a plain pointer, to a window that you don't own.
// An override repeats the default arguments given here.
class ZoWnd : public ZoWndEvents
{
public:
    using NamedClass = ZoWnd;
    static constexpr const char* kClassName = "ZoWnd";

    // Owners that made the window in another module delete it through this slot; see ZoBoundaryDeleter.
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // Identity. Class names are case-sensitive; see ZO_WND_CLASS and ZoWndCast.
    [[nodiscard]] virtual const char* GetClassName() const { return kClassName; }
    virtual bool IsKindOf(const char* name) const { return ZoIsClassName(name, kClassName); }
    [[nodiscard]] virtual HWND GetHandle() const = 0;
    [[nodiscard]] virtual bool IsWindow() const = 0;
    [[nodiscard]] virtual bool IsNative() const = 0;
    [[nodiscard]] virtual HWND GetSafeHandle() const = 0;

    // Life cycle and ownership. The application id is the module instance of the application that made the window.
    [[nodiscard]] virtual ZoWndState GetState() const = 0;
    [[nodiscard]] virtual bool IsCreated(bool includeParents = false) const = 0;
    [[nodiscard]] virtual bool IsDestroyed(bool includeDestroying = false) const = 0;
    [[nodiscard]] virtual bool IsSubclassed() const = 0;
    virtual DWORD& GetThreadId(DWORD& threadId) const = 0;
    [[nodiscard]] DWORD GetThreadId() const
    {
        return ZoCallReturning<DWORD>([this](DWORD* result) { return &GetThreadId(*result); });
    }
    [[nodiscard]] virtual bool IsOwnThread() const = 0;
    [[nodiscard]] virtual DWORD GetProcessId() const = 0;
    [[nodiscard]] virtual bool IsOwnProcess() const = 0;
    [[nodiscard]] virtual HINSTANCE GetAppId() const = 0;
    [[nodiscard]] virtual bool IsOwnApp() const = 0;
    virtual void OnInitialize() = 0;
    virtual void OnUninitialize() = 0;

    // Close asks the window to go; Destroy takes it down now. Neither deletes the object.
    virtual bool Close() = 0;
    virtual bool Destroy() = 0;

    virtual bool IsKindOfInChain(const char* name, bool includeParents) const = 0;
    virtual ZoString* GetWindowClassName(ZoString* result) const = 0;
    [[nodiscard]] ZoString GetWindowClassName() const
    {
        return ZoCallReturning<ZoString>([this](ZoString* result) { return GetWindowClassName(result); });
    }

    // State. With requireArea, a window is visible only if it has a client area and is not minimised.
    [[nodiscard]] virtual bool IsZoomed() const = 0;
    [[nodiscard]] virtual bool IsIconic() const = 0;
    virtual void Enable(bool enable) = 0;
    [[nodiscard]] virtual bool IsEnabled(bool includeParents = false) const = 0;
    virtual void Show(int showCommand) = 0;
    [[nodiscard]] virtual bool IsVisible(bool includeParents = false, bool requireArea = false) const = 0;
    [[nodiscard]] virtual bool AcceptsHitTest(ZoHitMode mode, bool includeParents) const = 0;
    [[nodiscard]] virtual bool HasVisibleArea() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Hide() = 0;
    [[nodiscard]] virtual bool IsTopLevel() const = 0;
    [[nodiscard]] virtual bool IsChild() const = 0;
    virtual ZoString* GetText(ZoString* result) const = 0;
    [[nodiscard]] ZoString GetText() const
    {
        return ZoCallReturning<ZoString>([this](ZoString* result) { return GetText(result); });
    }
    virtual void SetText(const ZoString& text) = 0;
    [[nodiscard]] virtual bool HasVScrollbar() const = 0;

    // Layout. The counters tell whether a move or a pass happened between two readings. In a size, kNoIdealSize
    // leaves that dimension open.
    [[nodiscard]] virtual int GetMoveCount() const = 0;
    [[nodiscard]] virtual int GetLayoutCount() const = 0;
    [[nodiscard]] virtual bool NeedsLayout() const = 0;
    virtual void SetNeedsLayout() = 0;
    virtual SIZE& GetIdealSize(SIZE& size, const ZoIdealSizeRequest* request = nullptr) = 0;
    ZoSize GetIdealSize(const ZoIdealSizeRequest* request = nullptr)
    {
        return ZoCallReturning<ZoSize>([&](ZoSize* result) { return &GetIdealSize(*result, request); });
    }
    virtual SIZE& GetMinTrackSize(SIZE& size) = 0;
    ZoSize GetMinTrackSize()
    {
        return ZoCallReturning<ZoSize>([this](ZoSize* result) { return &GetMinTrackSize(*result); });
    }

    // The rectangle is in the parent's client coordinates; the flags are SWP_ and ZoWndPos ones.
    virtual void SetWindowPos(const ZoRect& rect, UINT flags, ZoByValue<ZoWndPtr> insertAfter) = 0;
    void SetWindowPos(const ZoRect& rect, UINT flags, const ZoWndPtr& insertAfter = {})
    {
        SetWindowPos(rect, flags, ZoCopyForCallee(insertAfter));
    }

    // Styles and messages.
    [[nodiscard]] virtual DWORD GetStyle() const = 0;
    [[nodiscard]] virtual DWORD GetExStyle() const = 0;
    virtual bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0) = 0;
    virtual bool ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags = 0) = 0;
    virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
    virtual bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;

    // Geometry. The window rectangle and the client origin are in screen coordinates. The host is the nearest native
    // window above this one, and the offset is that of the parent's client area inside it.
    virtual void GetWindowRect(RECT& rect) const = 0;
    [[nodiscard]] ZoRect GetWindowRect() const
    {
        return ZoCallReturning<ZoRect>(ZoFilling(this, &ZoWnd::GetWindowRect));
    }
    virtual void GetClientRect(RECT& rect) const = 0;
    [[nodiscard]] ZoRect GetClientRect() const
    {
        return ZoCallReturning<ZoRect>(ZoFilling(this, &ZoWnd::GetClientRect));
    }
    virtual void GetRectInParent(RECT& rect) const = 0;
    [[nodiscard]] ZoRect GetRectInParent() const
    {
        return ZoCallReturning<ZoRect>(ZoFilling(this, &ZoWnd::GetRectInParent));
    }
    virtual void GetRectInHost(RECT& rect) const = 0;
    [[nodiscard]] ZoRect GetRectInHost() const
    {
        return ZoCallReturning<ZoRect>(ZoFilling(this, &ZoWnd::GetRectInHost));
    }
    virtual void GetClientOrigin(POINT& point) const = 0;
    [[nodiscard]] ZoPoint GetClientOrigin() const
    {
        return ZoCallReturning<ZoPoint>(ZoFilling(this, &ZoWnd::GetClientOrigin));
    }
    virtual void GetOffsetInHost(POINT& point) const = 0;
    [[nodiscard]] ZoPoint GetOffsetInHost() const
    {
        return ZoCallReturning<ZoPoint>(ZoFilling(this, &ZoWnd::GetOffsetInHost));
    }
    virtual void GetNonClientInsets(RECT& insets) const = 0;
    [[nodiscard]] ZoRect GetNonClientInsets() const
    {
        return ZoCallReturning<ZoRect>(ZoFilling(this, &ZoWnd::GetNonClientInsets));
    }

    // Conversions in place, each point form ahead of its rectangle form. The wrappers return the converted value.
    virtual void ClientToScreenPoint(POINT& point) const = 0;
    virtual void ClientToScreen(RECT& rect) const = 0;
    [[nodiscard]] ZoRect ClientToScreen(ZoRect rect) const { return Converted(&ZoWnd::ClientToScreen, rect); }
    [[nodiscard]] ZoPoint ClientToScreen(ZoPoint point) const { return Converted(&ZoWnd::ClientToScreenPoint, point); }
    virtual void ScreenToClientPoint(POINT& point) const = 0;
    virtual void ScreenToClient(RECT& rect) const = 0;
    [[nodiscard]] ZoRect ScreenToClient(ZoRect rect) const { return Converted(&ZoWnd::ScreenToClient, rect); }
    [[nodiscard]] ZoPoint ScreenToClient(ZoPoint point) const { return Converted(&ZoWnd::ScreenToClientPoint, point); }
    virtual void ClientToParentPoint(POINT& point) const = 0;
    virtual void ClientToParent(RECT& rect) const = 0;
    [[nodiscard]] ZoRect ClientToParent(ZoRect rect) const { return Converted(&ZoWnd::ClientToParent, rect); }
    [[nodiscard]] ZoPoint ClientToParent(ZoPoint point) const { return Converted(&ZoWnd::ClientToParentPoint, point); }
    virtual void ParentToClientPoint(POINT& point) const = 0;
    virtual void ParentToClient(RECT& rect) const = 0;
    [[nodiscard]] ZoRect ParentToClient(ZoRect rect) const { return Converted(&ZoWnd::ParentToClient, rect); }
    [[nodiscard]] ZoPoint ParentToClient(ZoPoint point) const { return Converted(&ZoWnd::ParentToClientPoint, point); }
    virtual POINT* ClientPointToParent(POINT* result, POINT point) const = 0;
    [[nodiscard]] ZoPoint ClientPointToParent(ZoPoint point) const
    {
        return ZoCallReturning<ZoPoint>([&](ZoPoint* result) { return ClientPointToParent(result, point); });
    }
    virtual POINT* ParentPointToClient(POINT* result, POINT point) const = 0;
    [[nodiscard]] ZoPoint ParentPointToClient(ZoPoint point) const
    {
        return ZoCallReturning<ZoPoint>([&](ZoPoint* result) { return ParentPointToClient(result, point); });
    }

    // Painting. Without a rectangle the whole window is marked; Update paints what is marked now.
    virtual void Invalidate(bool updateNow = false, const ZoRect* rect = nullptr, bool allChildren = false) = 0;
    void InvalidateRect(const ZoRect& rect) { Invalidate(/*updateNow=*/false, &rect); }
    virtual void Update() = 0;

    // The parent chain. A window counts as its own ancestor.
    virtual ZoWndPtr* GetParent(ZoWndPtr* result) const = 0;
    [[nodiscard]] ZoWndPtr GetParent() const
    {
        return ZoCallReturning<ZoWndPtr>([this](ZoWndPtr* result) { return GetParent(result); });
    }
    virtual void SetParent(ZoByValue<ZoWndPtr> parent) = 0;
    void SetParent(const ZoWndPtr& parent) { SetParent(ZoCopyForCallee(parent)); }
    virtual void ReattachToParent() = 0;
    [[nodiscard]] virtual bool IsAncestorOf(ZoByValue<ZoWndPtr> other) const = 0;
    [[nodiscard]] bool IsAncestorOf(const ZoWndPtr& other) const { return IsAncestorOf(ZoCopyForCallee(other)); }
    virtual ZoWndPtr* GetNativeHost(ZoWndPtr* result, bool includeSelf) const = 0;
    [[nodiscard]] ZoWndPtr GetNativeHost(ZoNativeHostSearch from) const
    {
        const bool includeSelf = from == ZoNativeHostSearch::FromSelf;
        return ZoCallReturning<ZoWndPtr>([&](ZoWndPtr* result) { return GetNativeHost(result, includeSelf); });
    }
    [[nodiscard]] virtual bool IsParentNativeHost() const = 0;
    virtual ZoWndPtr* GetTopLevel(ZoWndPtr* result) const = 0;
    [[nodiscard]] ZoWndPtr GetTopLevel() const
    {
        return ZoCallReturning<ZoWndPtr>([this](ZoWndPtr* result) { return GetTopLevel(result); });
    }
    virtual ZoWndPtr* GetLastActivePopup(ZoWndPtr* result) const = 0;
    [[nodiscard]] ZoWndPtr GetLastActivePopup() const
    {
        return ZoCallReturning<ZoWndPtr>([this](ZoWndPtr* result) { return GetLastActivePopup(result); });
    }

    // Mouse capture and keyboard focus. The flags of HasFocus are those of IZoFocusTracker::HasFocus.
    [[nodiscard]] virtual bool HasCapture() const = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual void SetFocus() = 0;
    [[nodiscard]] virtual bool HasFocus(bool includeDescendants, bool includeWindowless) const = 0;
    [[nodiscard]] virtual bool IsForegroundProcess() const = 0;
    [[nodiscard]] virtual bool IsMouseTarget() const = 0;
    // The number is the host's; native windows take no notice of it.
    virtual void BringToForeground(bool force, int hostHint = 0) = 0;

    // Timers; setting a running one restarts it. ZoTimerId lists the numbers that are taken.
    virtual void SetTimer(UINT_PTR id, UINT milliseconds) = 0;
    virtual void KillTimer(UINT_PTR id) = 0;

    // Whether the window handles this key itself, so that TAB, Enter and Esc are not taken from it.
    [[nodiscard]] virtual bool WantsKey(UINT key) const = 0;
    [[nodiscard]] virtual bool IsTabStop() const = 0;

    // Call before changing the look: the present look of the rectangle (or of all) then fades into the new one.
    virtual bool RedrawAnimated(UINT milliseconds, const ZoRect* rect = nullptr) = 0;
    virtual void StopAnimation() = 0;

    // Services to windowless children; see ZoCompositeWnd.
    virtual bool AddControl(ZoByValue<ZoWndPtr> control, bool owned) = 0;
    bool AddControl(const ZoWndPtr& control, bool owned) { return AddControl(ZoCopyForCallee(control), owned); }
    virtual bool ReparentControl(ZoByValue<ZoWndPtr> control, ZoCompositeWnd& newParent) = 0;
    bool ReparentControl(const ZoWndPtr& control, ZoCompositeWnd& newParent)
    {
        return ReparentControl(ZoCopyForCallee(control), newParent);
    }
    [[nodiscard]] virtual ZoWnd* GetCaptureControl() const = 0;
    virtual void SetCaptureControl(ZoWnd* control) = 0;
    virtual void SetControlTimer(ZoWnd& control, UINT_PTR id, UINT milliseconds) = 0;
    virtual bool KillControlTimer(ZoWnd& control, UINT_PTR id) = 0;
    virtual void MoveControlTimers(ZoWnd& control, ZoByValue<ZoWndPtr> newParent) = 0;
    void MoveControlTimers(ZoWnd& control, const ZoWndPtr& newParent)
    {
        MoveControlTimers(control, ZoCopyForCallee(newParent));
    }

    // Watching a window does not change it, so these are const. They may be called from any thread.
    virtual void AddDeleteProbe(IZoWndDeleteProbe* probe) const = 0;
    virtual void RemoveDeleteProbe(IZoWndDeleteProbe* probe) const = 0;

    virtual ZoWndEvents* GetWndEvents() = 0;

    // Kept for the window's owner; the framework reads neither. With ZoOwnedObject::kDelete the window deletes the
    // object when another takes its place and when the window is deleted, as an array with kArray too; without it the
    // object is only forgotten. A deleted object of unknown type loses its memory alone: the library's own objects go
    // through ZoCoreWnd::SetOwnedObject with a std::unique_ptr, which runs their destructors.
    virtual void SetOwnedObject(void* object, BYTE flags) = 0;
    [[nodiscard]] virtual void* GetOwnedObject() const = 0;
    virtual void SetExtraFlag(bool flag) = 0;
    [[nodiscard]] virtual bool GetExtraFlag() const = 0;

protected:
    ZoWnd() = default;
    ~ZoWnd() = default;

private:
    // Runs a conversion in place on a copy.
    template <class Value, class Zo>
    [[nodiscard]] Zo Converted(void (ZoWnd::*slot)(Value&) const, Zo value) const
    {
        (this->*slot)(value);
        return value;
    }
};

// The window as a T, or null when it is none. T must have a class name of its own.
template <class T>
T* ZoWndCast(ZoWnd* window)
{
    static_assert(std::is_same_v<typename T::NamedClass, T>, "T shares its base's name, so it cannot be told apart");
    return window && window->IsKindOf(T::kClassName) ? static_cast<T*>(window) : nullptr;
}
