#pragma once

#include "ui/window/ZoMessageWnd.h"

// The first level that makes a native window of its own, runs it through its states and tears it down again.
// The object outlives its window and can make another. Deleting it destroys a window that is still there, but by then
// the overrides are gone: a class with an OnUninitialize of its own calls Destroy in its destructor.
class ZoSystemWnd : public ZoMessageWnd
{
public:
    ZO_WND_CLASS(ZoSystemWnd, ZoMessageWnd);

    ZoSystemWnd() = default;
    ~ZoSystemWnd() override;

    // Registers the class on first use and makes the window; OnInitialize runs inside. The rectangle is in native
    // pixels, in the nearest native parent's coordinates. With WS_EX_TRANSPARENT the mouse passes through the window.
    bool Create(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const ZoRect& rect,
                const ZoWndPtr& parent);

    // ZoWndEvents
    bool OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void OnChangeCbChain(ZoByValue<ZoWndPtr> removed, ZoByValue<ZoWndPtr> next) override;
    using ZoWndEvents::OnChangeCbChain;

    // ZoWnd
    bool Destroy() override;

    // ZoMessageWnd
    bool OnEraseBkgnd(HDC dc) override;
    bool OnSetCursor(const ZoWndPtr& window, int hitTest, int mouseMessage) override;

    // The last thing that Destroy does; a window that deletes itself does it here.
    virtual void OnPostDestroy() {}

    // Whether the window joins the clipboard-viewer chain when it is made.
    [[nodiscard]] virtual bool WantsClipboardViewer() const { return false; }

protected:
    // Shows one of the cursors named in ZoCursorId.
    static void SetSystemCursor(UINT cursorId);

private:
    void Uninitialize();

    bool m_isClipboardViewer = false;
    ZoWndPtr m_nextClipboardViewer;
};
