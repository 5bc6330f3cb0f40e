/*
 * Lets the host call a window of the product by the position of its virtual slots, without sharing
 * its code. ZoWnd's table continues that of ZoWndEvents, so the two form one run of slots in which
 * order counts and names do not. ZoWndPtr is a probe as well as an argument and result of many
 * slots: a window keeps its address, and reports its own death back through OnWndDeleted.
 * Inserting, dropping or reordering a virtual method sends the later calls to wrong slots, and
 * neither compiler nor linker notices.
 */
#pragma once

// The window interface of the product's framework as the host's libraries declare it, slot for slot: event handlers
// take weak pointers by value and are meant to destroy them, results that are classes come by value, and the deleting
// destructor is a real virtual destructor. Only the slots up to the last one that the host calls are declared.

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"

#include <cstdint>

class CGDIBuffer;
class CLayoutHelper;
class ZoCompositeWnd;
// Incomplete here, which is enough to declare the slots that return one. Code that calls GetText
// or GetWindowClassName needs the full class from HostString.h, because the caller destroys the
// result.
class ZoString;
class ZoWnd;
struct ZoIdealSizeRequest;

// What a window's table of delete probes calls.
class IZoWndDeleteProbe
{
public:
    // Must stay ahead of the destructor: a window that dies calls the first slot, and with the two
    // swapped it would run the probe's destructor instead.
    virtual void OnWndDeleted(ZoWnd* window) = 0;
    virtual ~IZoWndDeleteProbe() = default;
};

// The host's weak pointer to a window of any module, laid out as the product's. It registers with its window as a
// delete probe, and the window clears it when it dies. The host makes no wrappers for bare native handles: a pointer
// that stands for one reads as empty here.
class ZoWndPtr : public IZoWndDeleteProbe
{
public:
    ZoWndPtr() = default;
    // Not explicit, so a plain ZoWnd* can be passed where a slot takes a ZoWndPtr; the temporary
    // made for the call is then a probe of its own.
    ZoWndPtr(ZoWnd* window) { Set(window); }
    // Registration goes by address, so a copy needs its own and cannot take over the bytes of the
    // other. Declaring this also leaves the class without an implicit move: moving a pointer
    // copies it. A source whose kind is not Registered hands null to Set.
    ZoWndPtr(const ZoWndPtr& other) { Set(other.GetFrameworkWindow()); }
    ZoWndPtr& operator=(const ZoWndPtr& other)
    {
        // For a pointer that is not Registered, GetFrameworkWindow gives null, so assigning it to
        // itself without this test would pass null to Set and drop what it holds.
        if (this != &other)
            Set(other.GetFrameworkWindow());
        return *this;
    }
    // Has to run before the storage is used again, or the window would keep the address of a dead
    // probe and call through it later.
    ~ZoWndPtr() override { Reset(); }

    // The constructors call this on a fresh, Empty pointer, and assignment calls it with no Reset
    // before it, so letting go of the former window is part of its work.
    void Set(ZoWnd* window);
    // The destructor calls this without a test, so it also runs on pointers that are Empty or that
    // their window has already cleared.
    void Reset();

    // Gives the stored target whatever the kind, whereas GetFrameworkWindow gives it for
    // Registered alone.
    [[nodiscard]] ZoWnd* Get() const { return m_target; }
    // Does not test for null. A window can die during any call that runs its handlers, so test the
    // pointer again after such a call before using this.
    ZoWnd* operator->() const { return m_target; }
    explicit operator bool() const { return m_target != nullptr; }
    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] HWND GetHandle() const;

private:
    // Stored in the object and read by both sides, so the numbers are part of the layout: Empty is
    // 0, Registered 1, Owning 2.
    enum class Kind : std::uint32_t
    {
        Empty,
        Registered,
        Owning,
    };

    // Private here, yet the window reaches it, since it calls through IZoWndDeleteProbe, where the
    // method is public.
    void OnWndDeleted(ZoWnd* window) override;
    // Filters what copies may take over. With the kind Registered and target W it returns W; with
    // the kind Owning and the same target it returns null, so a copy never shares an owned target.
    [[nodiscard]] ZoWnd* GetFrameworkWindow() const { return m_kind == Kind::Registered ? m_target : nullptr; }

    ZoWnd* m_target = nullptr;
    Kind m_kind = Kind::Empty;
};

// With 64-bit pointers: 8 bytes for the virtual table, 8 for the target, 4 for the kind and 4 of
// padding. A 32-bit build would come to 12 and stop here.
static_assert(sizeof(ZoWndPtr) == 24);

// The values follow from the order, Constructed being 0 and Subclassed 6. A new state in the
// middle would renumber those after it and misread what GetState returns.
enum class ZoWndState : std::uint32_t
{
    Constructed,
    Creating,
    Created,
    Destroying,
    Destroyed,
    Wrapper,
    Subclassed,
};

class ZoWndEvents
{
public:
    // Slot 0. With 8-byte entries, PreTranslateMessage lies at offset 8 of the table and
    // ProcessMessage at 16.
    virtual LRESULT Default() = 0;
    virtual bool PreTranslateMessage(MSG* message) = 0;
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnCreate(CREATESTRUCTW* create) = 0;
    virtual void OnDestroy() = 0;
    virtual void OnClose() = 0;
    virtual void OnNcDestroy() = 0;
    virtual void OnNcCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS* parameters) = 0;
    virtual void OnShowWindow(bool show, UINT status) = 0;
    virtual void OnEnable(bool enabled) = 0;
    virtual void OnWindowPosChanging(WINDOWPOS* position) = 0;
    virtual void OnWindowPosChanged(WINDOWPOS* position) = 0;
    virtual void OnTimer(UINT_PTR id) = 0;
    virtual void OnPaint(HDC dc, const RECT* update) = 0;
    virtual bool OnDraw(CGDIBuffer& buffer, const RECT& update, const POINT& cursor) = 0;
    virtual void UpdateVisualState(const POINT& cursor) = 0;
    virtual void OnBeginLayout() = 0;
    virtual void OnLayout(CLayoutHelper& layout) = 0;
    virtual void OnEndLayout() = 0;
    virtual void OnSizeMessage(UINT type, int cx, int cy) = 0;
    virtual void OnSize(UINT type, int cx, int cy) = 0;
    virtual void OnSizing(UINT edge, RECT* rect) = 0;
    virtual void OnMoving(RECT* rect) = 0;
    virtual void OnGetMinMaxInfo(MINMAXINFO* info) = 0;
    virtual void OnMouseMoveMessage(const POINT& point) = 0;
    virtual void OnMouseMove(const POINT& point) = 0;
    virtual void OnMouseEnter(const POINT& point) = 0;
    virtual void OnMouseLeave() = 0;
    virtual void OnLButtonDown(const POINT& point) = 0;
    virtual void OnLButtonUp(const POINT& point) = 0;
    virtual void OnMButtonDown(const POINT& point) = 0;
    virtual void OnMButtonUp(const POINT& point) = 0;
    virtual void OnRButtonDown(const POINT& point) = 0;
    virtual void OnRButtonUp(const POINT& point) = 0;
    virtual void OnXButtonDown(const POINT& point, UINT button) = 0;
    virtual void OnXButtonUp(const POINT& point, UINT button) = 0;
    virtual void OnMouseClickBegin(const POINT& point, int button) = 0;
    virtual void OnMouseClickCancel() = 0;
    virtual void OnMouseClick(const POINT& point, int button, int count) = 0;
    virtual void OnLButtonClick(const POINT& point) = 0;
    virtual void OnLButtonDblClk(const POINT& point) = 0;
    virtual void OnLButtonTripleClick(const POINT& point) = 0;
    virtual void OnMButtonClick(const POINT& point) = 0;
    virtual void OnRButtonClick(const POINT& point) = 0;
    virtual void OnMouseWheel(short delta, const POINT& client) = 0;
    virtual void OnMouseHWheel(short delta, const POINT& client) = 0;
    // The by-value pointer travels as the address of a copy made by the caller, because the class
    // has a destructor of its own. A handler that does not destroy the copy leaves it registered,
    // which ArgumentStacks counts when the window dies.
    virtual void OnCaptureChanged(ZoWndPtr newCapture) = 0;
    virtual LRESULT OnNcHitTest(const POINT& point) = 0;
    virtual void OnNcMouseMove(const POINT& point) = 0;
    virtual void OnKeyDown(UINT vk, UINT repeat, UINT flags) = 0;
    virtual void OnKeyUp(UINT vk, UINT repeat, UINT flags) = 0;
    virtual void OnChar(UINT ch, UINT repeat, UINT flags) = 0;
    virtual void OnFlick(const POINT& point, int direction) = 0;
    virtual void OnVScroll(UINT code, UINT pos, ZoWndPtr bar) = 0;
    virtual void OnHScroll(UINT code, UINT pos, ZoWndPtr bar) = 0;
    virtual bool OnContextMenu(ZoWndPtr wnd, const POINT& screen) = 0;
    virtual void OnSetFocus(ZoWndPtr previous) = 0;
    virtual void OnKillFocus(ZoWndPtr next) = 0;
    virtual void OnActivateApp(bool active, DWORD thread) = 0;
    virtual void OnActivate(UINT state, ZoWndPtr other, bool minimized) = 0;
    virtual bool OnNcActivate(bool active) = 0;
    virtual UINT GetCursorId(const POINT& client) = 0;
    virtual HFONT OnGetFont() = 0;
    virtual UINT OnGetDlgCode() = 0;
    virtual void OnDrawClipboard() = 0;
    // Two separate copies, each with its own registration, so the handler has two to destroy.
    virtual void OnChangeCbChain(ZoWndPtr removed, ZoWndPtr next) = 0;
    virtual bool OnQueryEndSession() = 0;
    virtual void OnEndSession(bool ending) = 0;
    virtual LRESULT OnPowerBroadcast(WPARAM event) = 0;
    virtual LRESULT OnDeviceChange(WPARAM event, LPARAM data) = 0;
    virtual void OnDisplayChange(UINT bpp, int cx, int cy) = 0;
    virtual void OnSysColorChange() = 0;
    virtual void OnHotKey(WPARAM id, LPARAM keys) = 0;
    // Its arguments are the drawing level's own; the host never raises it.
    virtual bool OnDrawOverlay() = 0;
    // Slot 74: OnDrawOverlay holds slot 73 even with its arguments left out, since a parameter
    // list does not affect a method's place.
    virtual LRESULT OnAppCommand(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT OnAppMessage(WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnTouchScroll(int deltaY) = 0;
    virtual void OnGesture(GESTUREINFO* gesture) = 0;
    virtual bool WantsTouchInput() = 0;
    virtual void OnCommand(UINT id, UINT code) = 0;
    virtual void OnCustomCommand(UINT id) = 0;
    virtual void OnNotify(UINT idFrom, UINT code, NMHDR* header, LRESULT* result) = 0;
    virtual bool OnUnusedEvent() = 0;
    virtual LRESULT OnUnhandledMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMESetContext(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMENotify(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMEChar(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMERequest(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMEComposition(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMEStartComposition(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnIMEEndComposition(WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnDpiChanged(UINT dpi, RECT* suggested) = 0;

protected:
    // Protected and not virtual, so it takes no slot. Made virtual, it would add an entry here and
    // move the whole of ZoWnd's part of the table.
    ~ZoWndEvents() = default;
};

// Declares no data, so its size says nothing about the real object. Use it through pointers and
// references only.
class ZoWnd : public ZoWndEvents
{
public:
    // The first slot after the events: they fill 0 to 92, so this is 93. Deleting through a ZoWnd*
    // therefore runs the destructor of the module that made the window, which also frees the
    // memory.
    virtual ~ZoWnd() = default;
    virtual const char* GetClassName() const = 0;
    virtual bool IsKindOf(const char* name) const = 0;
    virtual HWND GetHandle() const = 0;
    virtual bool IsWindow() const = 0;
    virtual bool IsNative() const = 0;
    virtual HWND GetSafeHandle() const = 0;
    virtual ZoWndState GetState() const = 0;
    virtual bool IsCreated(bool includeParents) const = 0;
    virtual bool IsDestroyed(bool includeDestroying) const = 0;
    virtual bool IsSubclassed() const = 0;
    // The caller supplies the storage and gets a reference back. At machine level this is the
    // shape of a method returning a class: the object's address, then the result's address, which
    // also comes back as the return value. GetIdealSize and GetMinTrackSize follow the same form.
    virtual DWORD& GetThreadId(DWORD& out) const = 0;
    virtual bool IsOwnThread() const = 0;
    virtual DWORD GetProcessId() const = 0;
    virtual bool IsOwnProcess() const = 0;
    virtual std::uint64_t GetAppId() const = 0;
    virtual bool IsOwnApp() const = 0;
    virtual void OnInitialize() = 0;
    virtual void OnUninitialize() = 0;
    virtual bool Close() = 0;
    virtual bool Destroy() = 0;
    virtual bool IsKindOfInChain(const char* name, bool includeParents) const = 0;
    // The caller owns the returned string; its destructor gives the block back through the manager
    // named in the block's header.
    virtual ZoString GetWindowClassName() const = 0;
    virtual bool IsZoomed() const = 0;
    virtual bool IsIconic() const = 0;
    virtual void Enable(bool enable) = 0;
    virtual bool IsEnabled(bool includeParents) const = 0;
    virtual void Show(int showCmd) = 0;
    virtual bool IsVisible(bool includeParents, bool requireArea) const = 0;
    virtual bool AcceptsHitTest(int mode, bool includeParents) const = 0;
    virtual bool HasVisibleArea() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Hide() = 0;
    virtual bool IsTopLevel() const = 0;
    virtual bool IsChild() const = 0;
    virtual ZoString GetText() const = 0;
    virtual void SetText(const ZoString& text) = 0;
    virtual bool HasVScrollbar() const = 0;
    virtual int GetMoveCount() const = 0;
    virtual int GetLayoutCount() const = 0;
    virtual bool NeedsLayout() const = 0;
    virtual void SetNeedsLayout() = 0;
    virtual SIZE& GetIdealSize(SIZE& out, const ZoIdealSizeRequest* request) = 0;
    virtual SIZE& GetMinTrackSize(SIZE& out) = 0;
    virtual void SetWindowPos(const RECT* rect, UINT flags, ZoWndPtr insertAfter) = 0;
    virtual DWORD GetStyle() const = 0;
    virtual DWORD GetExStyle() const = 0;
    virtual bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) = 0;
    virtual bool ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags) = 0;
    virtual LRESULT SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    virtual void GetWindowRect(RECT& out) const = 0;
    virtual void GetClientRect(RECT& out) const = 0;
    virtual void GetRectInParent(RECT& out) const = 0;
    virtual void GetRectInHost(RECT& out) const = 0;
    virtual void GetClientOrigin(POINT& out) const = 0;
    virtual void GetOffsetInHost(POINT& out) const = 0;
    virtual void GetNonClientInsets(RECT& out) const = 0;
    // The four conversions each take a rectangle or a point, in two slots that the host names apart.
    virtual void ClientToScreenPoint(POINT& point) const = 0;
    // Each point form stands before its rectangle form. Merging a pair under one overloaded name
    // could swap them, since the Microsoft ABI lays out overloads of a name in reverse order.
    virtual void ClientToScreenRect(RECT& rect) const = 0;
    virtual void ScreenToClientPoint(POINT& point) const = 0;
    virtual void ScreenToClientRect(RECT& rect) const = 0;
    virtual void ClientToParentPoint(POINT& point) const = 0;
    virtual void ClientToParentRect(RECT& rect) const = 0;
    virtual void ParentToClientPoint(POINT& point) const = 0;
    virtual void ParentToClientRect(RECT& rect) const = 0;
    // Unlike the conversions above, which change the caller's variable in place, this and the next
    // take a copy and return the converted point.
    virtual POINT ClientPointToParent(POINT point) const = 0;
    virtual POINT ParentPointToClient(POINT point) const = 0;
    virtual void Invalidate(bool updateNow, const RECT* rect, bool allChildren) = 0;
    virtual void Update() = 0;
    // The result is built directly in the caller's storage, so the address that is registered is
    // that of the caller's own variable or temporary, and destroying it there ends the
    // registration.
    virtual ZoWndPtr GetParent() const = 0;
    virtual void SetParent(ZoWndPtr parent) = 0;
    virtual void ReattachToParent() = 0;
    virtual bool IsAncestorOf(ZoWndPtr other) const = 0;
    virtual ZoWndPtr GetNativeHost(bool includeSelf) const = 0;
    virtual bool IsParentNativeHost() const = 0;
    virtual ZoWndPtr GetTopLevel() const = 0;
    virtual ZoWndPtr GetLastActivePopup() const = 0;
    virtual bool HasCapture() const = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus(bool includeDescendants, bool includeWindowless) const = 0;
    virtual bool IsForegroundProcess() const = 0;
    virtual bool IsMouseTarget() const = 0;
    virtual void BringToForeground(bool force, int mode) = 0;
    virtual void SetTimer(UINT_PTR id, UINT ms) = 0;
    virtual void KillTimer(UINT_PTR id) = 0;
    virtual bool WantsKey(UINT vk) const = 0;
    virtual bool IsTabStop() const = 0;
    virtual bool RedrawAnimated(UINT ms, const RECT* rect) = 0;
    virtual void StopAnimation() = 0;
    virtual bool AddControl(ZoWndPtr control, bool owned) = 0;
    virtual bool ReparentControl(ZoWndPtr control, ZoCompositeWnd* newParent) = 0;
    // A bare pointer, which nothing clears when the control dies. Put it into a ZoWndPtr to keep
    // it beyond the next call that may destroy windows.
    virtual ZoWnd* GetCaptureControl() const = 0;
    virtual void SetCaptureControl(ZoWnd* control) = 0;
    virtual void SetControlTimer(ZoWnd* control, UINT_PTR id, UINT ms) = 0;
    virtual bool KillControlTimer(ZoWnd* control, UINT_PTR id) = 0;
    virtual void MoveControlTimers(ZoWnd* control, ZoWndPtr newParent) = 0;
    // The window keeps just the address, so the probe must stay where it is until
    // RemoveDeleteProbe or the window's death. Being const, both can be called on a window that is
    // otherwise only read.
    virtual void AddDeleteProbe(IZoWndDeleteProbe* probe) const = 0;
    virtual void RemoveDeleteProbe(IZoWndDeleteProbe* probe) const = 0;
};
