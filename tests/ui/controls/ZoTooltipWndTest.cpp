/*
 * Checks the tooltip window in two settings. ControlTooltipTest goes through a control that owns
 * its tooltip and reacts to mouse moves by itself, while ZoTooltipWndTest drives a bare
 * ZoTooltipWnd whose content comes from ColumnSource, which can hold a worker thread back. Both
 * hover at kStart and pump messages until the tooltip shows. A delay of 1'000'000 ms stands for
 * one that does not run out during a test, so whatever shows then was shown by something else.
 */
#include "ui/controls/ZoTooltipWnd.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/api/IZoImage.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

#include <atomic>

namespace
{

constexpr ZoPoint kStart{200, 150};
constexpr COLORREF kRed = RGB(255, 0, 0);

ZoBoundaryPtr<IZoImage> MakeRedImage(const ZoSize& size)
{
    ZoBoundaryPtr<IZoImage> image = CreateHostImage(size);
    image->Fill(kRed, kOpaque);
    return image;
}

// Stops the fade and repaints first, so that the pixels are the final ones and not a step of the
// animation.
TestPicture PictureOf(const ZoTooltipWnd& tooltip)
{
    const ZoWndPtr window(tooltip.GetHandle());
    window->StopAnimation();
    window->Invalidate();
    return TestPicture::Of(*window);
}

class ImageControl : public ZoControlWnd
{
public:
    ZoBoundaryPtr<IZoImage> image;

    // The control keeps the image and hands out a bare pointer, which is null until a test sets
    // one.
    IZoImage* GetTooltipObject(const ZoPoint&) override { return image.get(); }
};

class ControlTooltipTest : public WindowFixture
{
protected:
    ControlTooltipTest()
    {
        m_control.SetTooltipDelay(1);
        m_control.SetTooltipText(L"Hello");
    }

    // Null when the control has no tooltip object. An object can also exist without a window, so
    // tests tell the two apart with IsWindow.
    ZoTooltipWnd* Tooltip() const { return m_control.GetTooltip().GetTooltipWnd(); }
    bool IsShown() const { return Tooltip() && Tooltip()->IsShown(); }

    [[nodiscard]] bool Hover(const ZoPoint& point = kStart)
    {
        TestMouse::MoveTo(m_control, point);
        return TestPump::Until([&] { return IsShown(); });
    }

    // Initialized before the constructor body runs, which already uses it.
    ImageControl& m_control = AddControl<ImageControl>({0, 0, 400, 300});
};

TEST_F(ControlTooltipTest, AppearsBelowTheCursorWithoutTakingTheFocusAndGoesWithTheMouse)
{
    TestHost::UseFixedWidthFont();
    m_control.SetTooltipText(L"First line\nSecond\n");
    ASSERT_TRUE(Hover());
    // The widest line has 10 characters, and the line break at the end adds no third line. The 12
    // is the border of 6 on both sides.
    const ZoSize size(10 * TestHost::kFixedCharWidth + 12, 2 * TestHost::kFixedLineHeight + 12);
    EXPECT_EQ(Tooltip()->GetWindowRect(), ZoRect(m_control.ClientToScreen(kStart) + ZoPoint(-5, 20), size));
    EXPECT_EQ(::GetFocus(), Host().GetHandle());

    // Kept in a variable, because after the mouse has left there is no tooltip object to ask for
    // it.
    const HWND handle = Tooltip()->GetHandle();
    constexpr LONG kStyles = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW;
    EXPECT_EQ(::GetWindowLongW(handle, GWL_EXSTYLE) & kStyles, kStyles);

    TestMouse::MoveAway();
    EXPECT_TRUE(TestPump::Until([&] { return !Tooltip(); }));
    EXPECT_FALSE(::IsWindow(handle));
}

TEST_F(ControlTooltipTest, NothingToShowOrNoDelayMakesNoWindow)
{
    m_control.SetTooltipText(L"");
    TestMouse::MoveTo(m_control, kStart);
    EXPECT_FALSE(Tooltip());

    m_control.SetTooltipText(L"Hello");
    m_control.SetTooltipDelay(0);
    TestMouse::MoveTo(m_control, kStart + ZoPoint(1, 1));
    // With a delay of 0 the object is made but gets no window, whereas an empty text does not even
    // make the object.
    ASSERT_TRUE(Tooltip());
    EXPECT_FALSE(Tooltip()->IsWindow());
}

TEST_F(ControlTooltipTest, CanBeShownAtOnceAtAFixedPositionAndFollowsItsText)
{
    m_control.SetTooltipDelay(1'000'000);
    m_control.SetTooltipPosition({100, 200});
    TestMouse::MoveTo(m_control, kStart);
    EXPECT_FALSE(IsShown());
    m_control.ShowTooltip();
    ASSERT_TRUE(IsShown());
    // The fixed position is where the content begins, so the window starts 6 pixels further left
    // and up: 100 - 6 = 94 and 200 - 6 = 194.
    EXPECT_EQ(Tooltip()->GetWindowRect().TopLeft(), ZoPoint(94, 194));

    m_control.SetTooltipText(L"Changed");
    EXPECT_EQ(Tooltip()->GetFetchedText(), L"Changed");
    m_control.SetTooltipText(L"");
    EXPECT_FALSE(IsShown());
}

TEST_F(ControlTooltipTest, StaysOnlyWhileTheCursorIsInTheHoverBox)
{
    m_control.SetTooltipDelay(1'000'000);
    // The box runs from -60 up to but not including 60 on both axes.
    const std::pair<ZoPoint, bool> moves[] = {{{59, 59}, true}, {{-60, -60}, true}, {{60, 0}, false}, {{0, 60}, false}};
    for (const auto& [offset, stays] : moves)
    {
        // Each round needs a new tooltip, so that the box is laid around kStart again.
        m_control.DestroyTooltip();
        TestMouse::MoveTo(m_control, kStart);
        m_control.ShowTooltip();
        ASSERT_TRUE(IsShown());
        TestMouse::MoveTo(m_control, kStart + offset);
        EXPECT_EQ(IsShown(), stays) << offset.x << ", " << offset.y;
    }
}

TEST_F(ControlTooltipTest, HidesWhenItIsNoLongerWanted)
{
    const auto setSetting = [](int value) {
        OpenHostSettings(kHostPropertiesKey)->WriteInt(L"View - Tool Tips", value);
    };
    ZoSystemWnd other;
    // Pairs of a cause that must hide the tooltip and a step that undoes it, so that the next
    // round can show one again. Setting values 0 and 3 hide it, 1 and 2 let it show.
    const std::pair<std::function<void()>, std::function<void()>> reasons[] = {
        {[&] { setSetting(3); }, [&] { setSetting(2); }},
        {[&] { setSetting(0); }, [&] { setSetting(1); }},
        {[&] { m_control.Hide(); }, [&] { m_control.SetVisible(true); }},
        {[&] {
             other.Create(0, L"Other", L"", WS_POPUP | WS_VISIBLE, {0, 0, 20, 20}, &Host());
         },
         [&] { other.Destroy(); }},
    };
    ZoPoint point = kStart;
    for (const auto& [cause, undo] : reasons)
    {
        ASSERT_TRUE(Hover(point += {1, 0}));
        cause();
        // The object stays here and only its window goes, so Tooltip() can be followed without a
        // check.
        EXPECT_TRUE(TestPump::Until([&] { return !Tooltip()->IsWindow(); }));
        undo();
    }
}

TEST_F(ControlTooltipTest, ShowsAnImageAloneOrBesideTheText)
{
    m_control.image = MakeRedImage({60, 40});
    m_control.SetTooltipText(L"");
    ASSERT_TRUE(Hover());
    // With no text the window is just the image and its border: 60 + 12 by 40 + 12.
    EXPECT_EQ(Tooltip()->GetWindowRect().Size(), ZoSize(72, 52));
    EXPECT_EQ(PictureOf(*Tooltip()).Count(kRed, {6, 6, 66, 46}), 60 * 40);

    m_control.SetTooltipText(L"Living room\nDimmer at 40 %");
    ASSERT_TRUE(Hover(kStart + ZoPoint(1, 0)));
    const TestPicture whole = PictureOf(*Tooltip());
    EXPECT_EQ(whole.At({10, 10}), kRed);
    TestPicture::OfScreen(Tooltip()->GetWindowRect().Inflated(40, 40)).SaveScreenshot(L"Tooltip");

    // A partial repaint leaves the picture as it is.
    const ZoWndPtr window(Tooltip()->GetHandle());
    window->InvalidateRect({0, 0, 30, 20});
    EXPECT_EQ(TestPicture::Of(*window).GetDifference(whole), ZoRect());
}

TEST_F(ControlTooltipTest, FadesInOverWhatIsBehindIt)
{
    Host().GetBackground().SetColor(kRed);
    Host().Invalidate(/*updateNow=*/true);
    m_control.SetTooltipDelay(1'000'000);
    TestMouse::MoveTo(m_control, kStart);
    ASSERT_EQ(TestPicture::OfScreen(kHostRect).At(kStart), kRed);

    // Started before the tooltip is shown, so the time measured includes taking the first picture.
    // If that took too long, the fade may be over and the comparison would say nothing.
    const ZoTimer sinceShown;
    m_control.ShowTooltip();
    const ZoWndPtr window(Tooltip()->GetHandle());
    // Taken without PictureOf, which would end the fade. The point lies in the border, clear of
    // the text.
    const COLORREF first = TestPicture::Of(*window).At({3, 3});
    if (sinceShown.GetElapsedMs() > 150)
        GTEST_SKIP() << "The machine is too busy to catch the fade";
    // Red has no green in it, so while the background still shines through, the green value is
    // well below its final one.
    EXPECT_LT(GetGValue(first) + 30, GetGValue(PictureOf(*Tooltip()).At({3, 3})));
}

// Has one item for every ten pixels across, and can be made slow.
class ColumnSource : public ITooltipGetInfo
{
public:
    bool slow = false;
    std::atomic<bool> mayFinish = true;
    std::atomic<DWORD> resolvingThread = 0;
    std::atomic<DWORD> placingThread = 0;
    int delay = 1;

    // Positions within the same ten pixels share a key. The cursor is not in client coordinates of
    // the host: the tests expect item 30, not 20, when it is at x = 200 there.
    CTooltipKey GetKey(const ZoPoint& cursor) override { return {.subId = cursor.x / 10}; }

    ZoRect GetHotRect(const CTooltipKey& key, const ZoPoint& cursor) override
    {
        placingThread = ::GetCurrentThreadId();
        return ITooltipGetInfo::GetHotRect(key, cursor);
    }
    int GetDelay(const CTooltipKey&) override { return delay; }

    // With async set, this text is only preliminary and Resolve completes it. Otherwise it is
    // shown as it is, without " resolved".
    CTooltipContent GetInfo(const CTooltipKey& key) override
    {
        return {.text = ZoString::Format(L"Item %d", key.subId), .object = {}, .async = slow};
    }

    CTooltipContent Resolve(const CTooltipKey&, CTooltipContent content) override
    {
        // Recorded before the wait, so a test can see that the worker has started while it is
        // still held back.
        resolvingThread = ::GetCurrentThreadId();
        // A spin, since this toolchain's atomic wait can miss its wake-up and then sleeps for ever.
        while (!mayFinish.load())
            ::SwitchToThread();
        content.text += L" resolved";
        content.object = MakeRedImage({20, 20});
        return content;
    }

    void Finish() { mayFinish = true; }
};

class ZoTooltipWndTest : public WindowFixture
{
protected:
    ZoTooltipWndTest()
    {
        m_tooltip.SetOwner(&Host());
        m_tooltip.SetSource(&m_source);
    }
    // Releases a worker that may still spin in Resolve. This body runs before the members are
    // destroyed, so the tooltip does not go while its source is blocked.
    ~ZoTooltipWndTest() override { m_source.Finish(); }

    void MoveTo(const ZoPoint& point)
    {
        TestMouse::MoveTo(Host(), point);
        // The host does not pass its mouse moves on to this tooltip, so the test does it.
        m_tooltip.OnOwnerMouseMove();
    }

    [[nodiscard]] bool Hover(const ZoPoint& point = kStart)
    {
        MoveTo(point);
        return TestPump::Until([&] { return m_tooltip.IsShown(); });
    }

    // Declared before the tooltip and therefore destroyed after it, since the tooltip points to
    // it.
    ColumnSource m_source;
    ZoTooltipWnd m_tooltip;
};

TEST_F(ZoTooltipWndTest, ANewKeyIsShownAtOnceOrStartsTheDelayAgain)
{
    ASSERT_TRUE(Hover());
    // Raised only now, so that a new key could not show so soon if it had to wait for the delay.
    m_source.delay = 1'000'000;
    MoveTo(kStart + ZoPoint(10, 0));
    EXPECT_TRUE(m_tooltip.IsShown());
    EXPECT_EQ(m_tooltip.GetFetchedText(), L"Item 31");

    m_tooltip.GetOptions().restartOnKeyChange = true;
    // x + 10 and x + 11 give the same key, 31, so nothing restarts. x + 20 gives 32, and the
    // window then waits, hidden, for its delay.
    MoveTo(kStart + ZoPoint(11, 0));
    EXPECT_TRUE(m_tooltip.IsShown());
    MoveTo(kStart + ZoPoint(20, 0));
    EXPECT_TRUE(m_tooltip.IsWindow() && !m_tooltip.IsShown());
}

TEST_F(ZoTooltipWndTest, HidesByItselfAndWithoutASource)
{
    ASSERT_TRUE(Hover());
    m_tooltip.SetSource(nullptr);
    m_tooltip.Update(/*force=*/false);
    EXPECT_FALSE(m_tooltip.IsWindow());

    m_tooltip.SetSource(&m_source);
    m_tooltip.GetOptions().autoHideMs = 50;
    MoveTo(kStart + ZoPoint(1, 0));
    // Shows the tooltip without waiting for the delay, and from then on the 50 ms count.
    m_tooltip.Fetch();
    EXPECT_TRUE(m_tooltip.IsShown());
    EXPECT_TRUE(TestPump::Until([&] { return !m_tooltip.IsWindow(); }));
}

TEST_F(ZoTooltipWndTest, ASecondTooltipStandsBelowTheFirst)
{
    ASSERT_TRUE(Hover());
    ZoTooltipWnd second;
    second.SetOwner(&Host());
    second.GetDefaultSource().SetInfoText(L"Second");
    second.GetOptions().selfDrawnBackground = false;
    second.OnOwnerMouseMove();
    second.Fetch();
    ASSERT_TRUE(second.IsShown());
    // Both tooltips belong to the same cursor position and would overlap, so the second moves down
    // to the lower edge of the first.
    EXPECT_EQ(second.GetWindowRect().top, m_tooltip.GetWindowRect().bottom);
}

TEST_F(ZoTooltipWndTest, ASlowSourceIsResolvedOnAWorker)
{
    m_source.slow = true;
    m_source.mayFinish = false;
    MoveTo(kStart);
    ASSERT_TRUE(TestPump::Until([&] { return m_source.resolvingThread != 0; }));
    EXPECT_NE(m_source.resolvingThread, ::GetCurrentThreadId());
    EXPECT_FALSE(m_tooltip.IsShown());

    m_source.Finish();
    ASSERT_TRUE(TestPump::Until([&] { return m_tooltip.IsShown(); }));
    EXPECT_EQ(m_tooltip.GetFetchedText(), L"Item 30 resolved");

    // The worker only resolves: windows are measured and placed on their own thread.
    EXPECT_EQ(m_source.placingThread, ::GetCurrentThreadId());
    EXPECT_EQ(PictureOf(m_tooltip).At({10, 10}), kRed);
}

TEST_F(ZoTooltipWndTest, AResultThatComesAfterHidingIsDropped)
{
    m_source.slow = true;
    m_source.mayFinish = false;
    MoveTo(kStart);
    ASSERT_TRUE(TestPump::Until([&] { return m_source.resolvingThread != 0; }));
    m_tooltip.Hide();

    // Armed again, so that the old result would be wanted.
    m_source.delay = 1'000'000;
    // One pixel further is still key 30, the one the worker is resolving. A check of the key alone
    // would therefore accept the old result.
    MoveTo(kStart + ZoPoint(1, 0));
    m_source.Finish();
    // Gives the released worker time to deliver, since there is no event to wait for when a result
    // is dropped.
    TestPump::For(200);
    EXPECT_TRUE(m_tooltip.IsWindow() && !m_tooltip.IsShown());
}

} // namespace
