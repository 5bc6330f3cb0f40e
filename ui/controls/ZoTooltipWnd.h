#pragma once

#include "core/ZoBoundary.h"
#include "core/containers/ZoOwnedPtr.h"
#include "ui/controls/ITooltipGetInfo.h"
#include "ui/window/ZoControlFrame.h"
#include "ui/window/ZoDrawWnd.h"

#include <memory>

class CTooltipGetInfoThread;
class ZoTooltipLayout;

// What an owner may change before its tooltip is shown.
struct ZoTooltipOptions
{
    COLORREF backgroundColor = kPaletteColor;
    COLORREF frameColor = kPaletteColor;
    COLORREF textColor = kPaletteColor;
    IZoFont* font = nullptr; // not owned; null is the default font
    static constexpr int kDefaultAutoHideMs = 90000;
    static constexpr int kDefaultShowDelayMs = 750;
    static constexpr int kDefaultMaxWidthInLetters = 80;

    int autoHideMs = kDefaultAutoHideMs;               // below 1: never
    int showDelayMs = kDefaultShowDelayMs;             // unless the source names one; below 1: no tooltip
    int maxWidthInLetters = kDefaultMaxWidthInLetters; // below 1: a fixed width in pixels
    bool restartOnKeyChange = false;                   // a new key hides the tooltip and starts the delay again
    bool imageFollowsTextHeight = true;                // the image is no taller than the text
    bool stacked = false;                              // the image goes above the text instead of to its left
    bool selfDrawnBackground = true;                   // a gradient, rather than the skin's picture
    bool obeySetting = true;                           // the user can switch this tooltip off
    bool ignoreCover = false;                          // it shows even while the owner's window is not the active one
};

// The click-through popup that shows a tooltip. Its owner names a source and relays its mouse moves; the window then
// decides when to show, where, and when to hide. It has a native window only while it waits or shows.
class ZoTooltipWnd : private ZoDrawWnd
{
public:
    ZO_WND_CLASS(ZoTooltipWnd, ZoDrawWnd);

    ZoTooltipWnd();
    ~ZoTooltipWnd() override;

    using ZoDrawWnd::Destroy;
    using ZoDrawWnd::GetHandle;
    using ZoDrawWnd::GetWindowRect;
    using ZoDrawWnd::IsWindow;

    [[nodiscard]] ZoTooltipOptions& GetOptions() { return m_options; }
    void SetOwner(const ZoWndPtr& owner) { m_owner = owner; }

    // The source is not owned; at first it is the default one. Without a source nothing is shown.
    void SetSource(ITooltipGetInfo* source) { m_source = source; }
    [[nodiscard]] ITooltipGetInfo& GetDefaultSource() { return m_defaultSource; }

    // The owner calls this for each of its mouse moves.
    void OnOwnerMouseMove();

    // Has the next move looked at even if the cursor is where it was, as after the content has scrolled.
    void ForgetCursorPoint() { m_lastCursorPoint = {}; }

    // Starts the delay; or, for a tooltip that shows, follows a change of key (any change, with force).
    void Update(bool force);

    // Asks the source for the content and shows it now.
    void Fetch();

    // Stops everything and destroys the native window. It does not wait for a worker.
    void Hide() override;

    // Waits until no worker is inside the source's Resolve, and drops its result. A source that answers
    // asynchronously calls this before it, or anything that Resolve uses, is destroyed.
    void StopWorker();

    [[nodiscard]] bool IsShown() const { return IsWindow() && IsVisible(); }

    // The text that was fetched last.
    [[nodiscard]] const ZoString& GetFetchedText() const { return m_fetchedText; }

    // Whether the cursor is still near where the delay started, over the owner, and the user wants tooltips.
    [[nodiscard]] bool IsStillWanted() const;

private:
    using ZoDrawWnd::Show;
    using ZoDrawWnd::Update;

    bool PreTranslateMessage(MSG* message) override;
    void OnTimer(UINT_PTR id) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    bool IsMouseTarget() const override { return false; }
    [[nodiscard]] ZoFontHolder GetFont() const override;

    void Arm(const CTooltipKey& key, const ZoPoint& cursor);
    bool CreateTooltipWindow();
    [[nodiscard]] bool IsCursorOverOwner() const;
    void StartWorker(CTooltipContent content);
    void ShowContent(CTooltipContent content);

    // Places the fetched content and draws it; null when there is nothing to show.
    [[nodiscard]] ZoBoundaryPtr<IZoImage> Layout();
    [[nodiscard]] ZoRect GetFrameInsets() const;
    [[nodiscard]] int GetWantedTextWidth() const;
    [[nodiscard]] ZoRect Place(const ZoRect& hotRect, const ZoSize& size, const ZoRect& insets) const;
    [[nodiscard]] ZoRect AvoidOtherTooltip(const ZoRect& rect) const;
    [[nodiscard]] ZoBoundaryPtr<IZoImage> Render(const ZoTooltipLayout& layout, const ZoString& text,
                                                 const ZoSize& textSize, const ZoRect& insets) const;
    [[nodiscard]] ZoBoundaryPtr<IZoImage> RenderGradientBackground(const ZoRect& inner) const;
    [[nodiscard]] ZoBoundaryPtr<IZoImage> RenderSkinBackground(COLORREF textColor) const;

    // Shows the picture at the layout rectangle; null hides the tooltip.
    void Show(ZoBoundaryPtr<IZoImage> rendered);
    void StartFadeIn();

    ZoTooltipOptions m_options;
    ZoWndPtr m_owner;
    ITooltipGetInfo m_defaultSource;
    ITooltipGetInfo* m_source = &m_defaultSource;

    ZoPoint m_lastCursorPoint;
    ZoRect m_hoverBox; // the cursor must stay inside it
    CTooltipKey m_key; // of what is shown or being fetched
    ZoString m_fetchedText;
    ZoOwnedPtr<IZoImage> m_fetchedObject;
    ZoRect m_layoutRect; // on the screen, frame included
    ZoBoundaryPtr<IZoImage> m_displayedImage;
    std::unique_ptr<CTooltipGetInfoThread> m_worker;
};
