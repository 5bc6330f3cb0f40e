/*
 * Draws a list control in a host window and checks the result by counting pixels, logging paint
 * calls and watching what is invalidated. The list hands its painter to the items it creates, so
 * tests set the painter before they fill the list. A second fixture supplies draw items instead
 * and counts them as they come and go. A parameterized suite runs the same calls twice, once with
 * an owner that deletes the control in mid-call and once with one that keeps it, and compares the
 * returned fate.
 */
#include "ui/report/ZoReportCtrlDraw.h"
#include "core/containers/ZoOwnership.h"

#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "tests/ui/report/ReportFixture.h"
#include "tests/ui/report/WorkerRendezvous.h"
#include "ui/report/ZoRedrawThread.h"
#include "ui/report/ZoTreeReportCtrlItem.h"

#include <gmock/gmock.h>

#include <mutex>
#include <set>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);

// Leaves its drawing to a function.
class PaintedItem : public ZoTreeReportCtrlItem
{
public:
    using Painter = std::function<void(const ZoReportCtrlItem&, ReportPass, IZoImage&)>;

    PaintedItem(ZoReportCtrlData& owner, Painter painter) : ZoTreeReportCtrlItem(owner), m_painter(std::move(painter))
    {
    }

    bool CanDrawInParallel() const override { return GetText() != L"local"; }
    bool Draw(const IZoReportItemView&, const ZoReportDrawContext& context, IZoImage& canvas) const override
    {
        m_painter(*this, context.pass, canvas);
        return true;
    }

private:
    Painter m_painter;
};

class DrawnList : public ZoReportCtrl
{
public:
    // The item gets a copy of the painter as it is at this moment, so setting another one later
    // leaves existing rows as they were. With none set, the base class makes its usual item.
    std::unique_ptr<ZoReportCtrlItem> CreateItem() override
    {
        return painter ? std::make_unique<PaintedItem>(*this, painter) : ZoReportCtrl::CreateItem();
    }

    void AdjustInvalidRect(ZoRect& rect) override
    {
        ZoReportCtrl::AdjustInvalidRect(rect);
        invalidated.push_back(rect);
    }

    PaintedItem::Painter painter;
    int threadCount = 1;
    std::vector<ZoRect> invalidated;
    // What an owner's class does as children are asked for.
    std::function<void()> beforeExpand;

private:
    int GetDrawThreadCount() const override { return threadCount; }
    void OnBeforeExpand(ZoReportCtrlItem&, bool) override
    {
        // A copy, since the hook may delete this control and the function with it.
        if (const std::function<void()> hook = beforeExpand)
            hook();
    }
};

class ZoReportCtrlDrawTest : public ReportFixture<DrawnList>
{
protected:
    TestPicture Picture() { return TestPicture::Of(List()); }
    // The colour at the right end of a row, where there is no text.
    COLORREF RowColor(const wchar_t* text) { return Picture().At({PartsOf(text).text.right - 8, PointOn(text).y}); }
    void JumpTo(int y) { ASSERT_FALSE(List().ScrollTo(0, y, ReportScroll::Jump).IsGone()); }

    // Call it before filling the list, as items copy the painter when they are created.
    void PaintRowsRed()
    {
        List().painter = [this](const ZoReportCtrlItem& item, ReportPass, IZoImage& canvas) {
            canvas.FillRect(List().ItemRectToClient(item.GetRect()), kRed);
        };
    }
};

TEST_F(ZoReportCtrlDrawTest, AnEmptyListPaintsItsBackgroundAndBorder)
{
    List().SetBorder(true);
    // The list is 300 by 200. A border one pixel wide leaves 298 * 198 = 59004 background pixels
    // and takes the other 996, drawn in the text colour.
    EXPECT_EQ(Picture().Count(HostColor(Palette::ListBack)), 298 * 198);
    EXPECT_EQ(Picture().Count(HostColor(Palette::ListText)), 300 * 200 - 298 * 198);

    List().Enable(false);
    EXPECT_EQ(Picture().Count(HostColor(Palette::ListDisabledBack)), 298 * 198);
}

TEST_F(ZoReportCtrlDrawTest, RowsShowSelectionFocusHoverAndPress)
{
    Fill(L"a b c");
    const COLORREF plain = RowColor(L"a");
    static_cast<void>(List().SelectItem(&Item(L"a")));
    const COLORREF unfocused = RowColor(L"a");
    List().SetFocus();
    const COLORREF focused = RowColor(L"a");
    TestMouse::MoveTo(List(), PointOn(L"b"));
    const COLORREF hot = RowColor(L"b");
    EXPECT_EQ(std::set({plain, unfocused, focused, hot}).size(), 4u);

    TestMouse::MoveTo(List(), PointOn(L"c"));
    EXPECT_EQ(RowColor(L"b"), plain);
    // The press already paints c like a focused selection and a like a plain row, though the
    // selection itself stays on a until the release.
    TestMouse::Press();
    EXPECT_EQ(RowColor(L"c"), focused);
    EXPECT_EQ(RowColor(L"a"), plain);
    EXPECT_EQ(Selection(), L"a");
    TestMouse::Release();
    EXPECT_EQ(Selection(), L"c");
}

TEST_F(ZoReportCtrlDrawTest, ShadingCountsCollapsedDescendants)
{
    List().SetAlternateRows(true);
    // The child in parentheses is collapsed but still takes a number: a is 0, hidden 1, b 2 and c
    // 3. Odd numbers get the alternate colour. Counting visible rows alone would have shaded b
    // instead of c.
    Fill(L"a(hidden) b c");
    EXPECT_EQ(RowColor(L"a"), HostColor(Palette::ListBack));
    EXPECT_EQ(RowColor(L"b"), HostColor(Palette::ListBack));
    EXPECT_EQ(RowColor(L"c"), HostColor(Palette::ListAlternateBack));
}

TEST_F(ZoReportCtrlDrawTest, WithoutASkinTheExpandButtonIsAPlusOrAMinus)
{
    TestHost::Withhold(StandInService::Skin);
    Fill(L"closed(a) open[b]");
    constexpr int kBoxPixels = 32;
    // The box takes 32 pixels in both states. A plus of two five-pixel strokes that share their
    // middle adds 5 + 5 - 1 = 9, a minus just 5.
    EXPECT_EQ(Picture().Count(HostColor(Palette::TreeExpandBox), PartsOf(L"closed").expandButton), kBoxPixels + 9);
    EXPECT_EQ(Picture().Count(HostColor(Palette::TreeExpandBox), PartsOf(L"open").expandButton), kBoxPixels + 5);
}

TEST_F(ZoReportCtrlDrawTest, TheTreeLookTakesItsOwnColoursAndNeverScrollsSideways)
{
    List().SetTreeLook(true);
    List().SetTopLevelFont(115, 175);
    List().OnCommand(REPORT_CMD_SKIN_CHANGED, 0);
    Fill(L"Lights[Ceiling Desk Dimmed] Scenes(Evening) " + std::wstring(80, L'w'));
    Item(L"Dimmed").SetFlag(REPORT_ITEM_DIMMED);
    Item(L"Desk").SetFlag(REPORT_ITEM_TEXT_MODE);
    static_cast<void>(List().SelectItem(&Item(L"Ceiling")));

    EXPECT_EQ(Picture().At({100, 190}), HostColor(Palette::TreeBack));
    EXPECT_FALSE(List().GetScrollbars().IsHorizontalShown());
    EXPECT_FALSE(List().ScrollTo(50, 0, ReportScroll::Jump).Value());
    Picture().SaveScreenshot(L"report-tree-look");
}

TEST_F(ZoReportCtrlDrawTest, ImagesComeFromTheImageList)
{
    struct RedImages : IZoReportImageList
    {
        void Draw(IZoImage& canvas, const ZoRect& rect, int index, bool, bool, double) override
        {
            canvas.FillRect(rect, index == 7 ? kRed : 0);
        }
    };
    Fill(L"a b");
    Item(L"b").SetImage(7);
    List().SetImageList(std::make_unique<RedImages>());
    EXPECT_EQ(Picture().Count(kRed, PartsOf(L"b").image), 16 * 16);
}

TEST_F(ZoReportCtrlDrawTest, EdgesFadeOnlyWhereMoreFollowsAndRowsStayInTheItemArea)
{
    PaintRowsRed();
    List().SetInsets({0, 10, 0, 10});
    FillRows(40);
    const ZoRect area = List().GetItemArea();
    const COLORREF background = HostColor(Palette::ListBack);
    // At the start nothing lies above, so the top line is pure red while the bottom line is
    // already blended.
    EXPECT_EQ(Picture().At({50, area.top}), kRed);
    EXPECT_NE(Picture().At({50, area.bottom - 1}), kRed);

    JumpTo(105);
    const TestPicture picture = Picture();
    EXPECT_EQ(picture.At({50, area.top - 1}), background);
    EXPECT_EQ(picture.At({50, area.top + 4}), kRed);
    // Red has no green in it, so falling green means less background from line to line. The last
    // step compares depth 3 with depth 4, the pure red checked above.
    for (int depth = 0; depth < 4; ++depth)
    {
        EXPECT_GT(GetGValue(picture.At({50, area.top + depth})), GetGValue(picture.At({50, area.top + depth + 1})));
        EXPECT_EQ(picture.At({50, area.top + depth}), picture.At({50, area.bottom - 1 - depth}));
    }
}

TEST_F(ZoReportCtrlDrawTest, DrawsThreePassesOverTheRowsThatTheClipTouches)
{
    std::wstring log;
    List().painter = [&](const ZoReportCtrlItem& item, ReportPass pass, IZoImage&) {
        log += ReportOutline::TextOf(&item) + std::to_wstring(static_cast<int>(pass)) + L" ";
    };
    Fill(L"a local b");
    log.clear();

    List().InvalidateItem(&Item(L"a"));
    List().InvalidateItem(&Item(L"local"));
    List().Update();
    // Row a lies above local, yet local comes first in each pass: the row that refuses parallel
    // drawing is done ahead of the other. Row b was not invalidated and is missing.
    EXPECT_EQ(log, L"local0 a0 local1 a1 local2 a2 ");
}

TEST_F(ZoReportCtrlDrawTest, DrawsOnWorkerThreadsWhenALevelAsksForThem)
{
    std::mutex mutex;
    std::set<DWORD> threads;
    WorkerRendezvous allAtWork(3);
    List().threadCount = 3;
    List().painter = [&](const ZoReportCtrlItem&, ReportPass pass, IZoImage&) {
        // Three rows meet three threads. A thread that has taken a row waits until two more have
        // arrived, so one quick thread can't draw them all. Once the meeting is complete, later
        // paints pass straight through.
        if (pass != ReportPass::Content || allAtWork.IsComplete())
            return;
        {
            // The lock ends with this block. Held across the wait, it would keep the others from
            // reaching the rendezvous.
            const std::lock_guard lock(mutex);
            threads.insert(::GetCurrentThreadId());
        }
        allAtWork.ArriveAndWait();
    };
    Fill(L"a b c");
    EXPECT_EQ(threads.size(), 3u);
    // The painter refers to locals of this test, so the list has to go before they do.
    DeleteList();
}

TEST_F(ZoReportCtrlDrawTest, ABurstOfChangesInvalidatesOnceAndAGlideWidensEveryRequest)
{
    TestPump::Drain();
    List().invalidated.clear();
    ReportOutline::FillRows(List(), 100);
    EXPECT_EQ(List().invalidated.size(), 1u);

    static_cast<void>(List().ScrollTo(0, 10, ReportScroll::Animate));
    List().InvalidateItem(&Item(L"Row 3"));
    EXPECT_EQ(List().invalidated.back(), List().GetItemArea());

    // Only the redraw thread asks for the frames that bring it there.
    WaitForScroll();
    EXPECT_EQ(List().GetDisplayedScroll().y, 10);
}

TEST_F(ZoReportCtrlDrawTest, AControlTakenDownInMidGlideLetsGoOfItsThreadAndFont)
{
    FillRows(200);
    static_cast<void>(List().ScrollTo(0, 2000, ReportScroll::Animate));
    ASSERT_TRUE(TestPump::Until([&] { return List().GetDisplayedScroll().y > 0; }));

    List().Destroy();
    EXPECT_FALSE(List().IsScrollAnimating());
    // The qualified call skips the list's own GetFont, which falls back to the host's default and
    // would hide a font that the base class still held.
    EXPECT_EQ(List().ZoControlWnd::GetFont(), nullptr);
    EXPECT_EQ(List().GetFont(), GetHostFontFactory().GetDefaultFont());

    // The same object is created anew and this time deleted in mid-glide. A redraw thread still at
    // work would invalidate the host again during the 50 ms after the drain.
    List().Create(&Host(), kListRect);
    FillRows(200);
    static_cast<void>(List().ScrollTo(0, 1000, ReportScroll::Animate));
    ASSERT_TRUE(List().IsScrollAnimating());
    DeleteList();
    TestPump::Drain();
    ::Sleep(50);
    EXPECT_FALSE(::GetUpdateRect(Host().GetHandle(), nullptr, FALSE));
}

TEST_F(ZoReportCtrlDrawTest, TheRedrawThreadWaitsForEachPaintAndOutlivesItsTarget)
{
    const auto isInvalid = [&] { return ::GetUpdateRect(Host().GetHandle(), nullptr, FALSE) != 0; };
    const auto waitUntilInvalid = [&] {
        // Sleep dispatches no messages, so no paint can validate the host during the wait. After a
        // timeout the rectangle comes back empty and the caller's comparison fails.
        for (const ZoTimer clock; !isInvalid() && clock.GetElapsedMs() < TestPump::kTimeLimitMs;)
            ::Sleep(1);
        ZoRect rect;
        ::GetUpdateRect(Host().GetHandle(), &rect, FALSE);
        ::ValidateRect(Host().GetHandle(), nullptr);
        return rect;
    };
    TestPump::Drain();

    // The rectangle is given in the list's coordinates and arrives in the host's, 20 further right
    // and down: 1, 2, 3, 4 becomes 21, 22, 23, 24.
    ZoRedrawThread thread({.target = &List(), .rect = {1, 2, 3, 4}, .framesPerSecond = 1000, .waitForPaint = true});
    thread.Start();
    EXPECT_EQ(waitUntilInvalid(), ZoRect(21, 22, 23, 24));
    ::Sleep(40);
    // At 1000 frames per second, 40 ms leave time for many more requests. None may come until
    // OnPainted reports the last one as drawn.
    EXPECT_FALSE(isInvalid());
    thread.OnPainted();
    EXPECT_EQ(waitUntilInvalid(), ZoRect(21, 22, 23, 24));

    DeleteList();
    thread.OnPainted();
    EXPECT_TRUE(thread.OnMessage(ZoRedrawThread::kRedrawMessage, 0));
}

// Shared by the draw items of one test. created just rises while alive goes up and down, so
// together they tell reuse from replacement. A movedOver of -1 means that no mouse move has
// arrived yet.
struct DrawItemLog
{
    int created = 0;
    int alive = 0;
    int animated = 0;
    int movedOver = -1;
    std::vector<int> paintedSelected;
};

class RedDrawItem : public ZoReportCtrlDrawItem
{
public:
    explicit RedDrawItem(DrawItemLog& log) : m_log(log) { ++m_log.alive; }
    ~RedDrawItem() override { --m_log.alive; }

    void Place(const ZoRect& rect, int position) override { std::tie(m_rect, m_position) = std::tie(rect, position); }
    void Begin(bool) override {}
    void Paint(IZoImage& canvas, const ZoReportItemLook& look) override
    {
        canvas.FillRect(m_rect, kRed);
        if (look.selected)
            m_log.paintedSelected.push_back(m_position);
    }
    ZoRect GetRect() const override { return m_rect; }
    void Animate(ZoPoint, bool, double) override { ++m_log.animated; }
    UINT GetCursorId(ZoPoint) override { return ZoCursorId::kHand; }
    void OnMouseMove(ZoPoint) override { m_log.movedOver = m_position; }

private:
    DrawItemLog& m_log;
    ZoRect m_rect;
    int m_position = -1;
};

class ZoReportDrawItemCacheTest : public ZoReportCtrlDrawTest, private IZoReportDrawItemProvider
{
protected:
    ZoReportDrawItemCacheTest()
    {
        // The fixture is its own provider. It has to be borrowed, since an owning pointer would
        // make the list delete the running test.
        List().SetDrawItemProvider(ZoOwnedPtr<IZoReportDrawItemProvider>(this, ZoOwnership::Borrowed));
    }

    DrawItemLog m_log;

private:
    void OnBeginUpdate() override {}
    std::unique_ptr<ZoReportCtrlDrawItem> CreateDrawItem() override
    {
        ++m_log.created;
        return std::make_unique<RedDrawItem>(m_log);
    }
};

TEST_F(ZoReportDrawItemCacheTest, DrawItemsStandInForTheVisibleRowsAndAreReused)
{
    FillRows(100);
    const int visible = List().GetVisibleRows().itemCount;
    EXPECT_EQ(m_log.alive, visible);

    // Fifty row heights bring Row 50 to the top. created must still equal the visible count
    // afterwards: draw items of rows that left the view serve the new ones.
    JumpTo(50 * List().GetRowHeight());
    static_cast<void>(List().SelectItem(&Item(L"Row 53")));
    EXPECT_EQ(RowColor(L"Row 55"), kRed);
    EXPECT_EQ(m_log.created, visible);
    // Contains rules out an empty log, which Each alone would accept.
    EXPECT_THAT(m_log.paintedSelected, testing::AllOf(testing::Contains(53), testing::Each(53)));

    TestMouse::MoveTo(List(), PointOn(L"Row 52"));
    EXPECT_EQ(m_log.movedOver, 52);
    EXPECT_EQ(List().GetCursorId(PointOn(L"Row 52")), ZoCursorId::kHand);
    List().OnTimer(REPORT_TIMER_DRAW_ANIMATION);
    EXPECT_EQ(m_log.animated, visible);

    List().RemoveAllItems();
    EXPECT_EQ(m_log.alive, 0);
}

// A call of the model or the layout that may reach the owner, the way it reaches it, and what comes first.
struct FatedCall
{
    const char* name;
    // The notification whose handler deletes the control; none for the owner's class asking for children.
    UINT notification;
    // Runs on the filled list, before anything deletes it.
    void (*prepare)(DrawnList& list);
    ZoFate (*call)(DrawnList& list);
};

// Parentheses leave b collapsed, so expanding it or looking up b1 has to ask for children. Twenty
// top-level rows give the scrolling call somewhere to go.
constexpr std::wstring_view kFatedOutline = L"a b(b1) c d e f g h i j k l m n o p q r s t";

class ZoReportModelFateTest : public ReportFixture<DrawnList>, public testing::WithParamInterface<FatedCall>
{
};

TEST_P(ZoReportModelFateTest, ACallAnswersGoneExactlyWhenTheOwnerDeletedTheControl)
{
    const FatedCall& fated = GetParam();
    Fill(kFatedOutline);
    fated.prepare(List());
    // Clears what filling and preparation left in the queue before the deleting handler is in
    // place. Handled later, it could delete the control ahead of the call under test.
    TestPump::Drain();
    if (fated.notification != 0)
        OnNotification(List(), fated.notification, [this] { DeleteList(); });
    else
        List().beforeExpand = [this] { DeleteList(); };

    EXPECT_EQ(fated.call(List()), ZoFate::Gone);
    EXPECT_TRUE(IsListDeleted());
}

// The counterpart of the test above: an implementation that answered Gone regardless would pass
// that one and fail here.
TEST_P(ZoReportModelFateTest, ACallAnswersAliveWhenTheOwnerKeepsTheControl)
{
    const FatedCall& fated = GetParam();
    Fill(kFatedOutline);
    fated.prepare(List());
    TestPump::Drain();

    EXPECT_EQ(fated.call(List()), ZoFate::Alive);
    EXPECT_FALSE(IsListDeleted());
}

void NoPreparation(DrawnList&) {}

// The tests run prepare without a check for null, so rows with nothing to set up name
// NoPreparation. The notification must be one that the call itself sets off, otherwise the handler
// doesn't run and the control survives.
const FatedCall kFatedCalls[] = {
    {"SelectItem", ZO_NOTIFY_SELECTION_CHANGED, NoPreparation,
     [](DrawnList& list) { return list.SelectItem(&ReportOutline::Find(list, L"c")).Fate(); }},
    {"SelectAll", ZO_NOTIFY_SELECTION_CHANGED, NoPreparation,
     [](DrawnList& list) { return list.SelectAll(ReportSelect::Select).Fate(); }},
    {"RemoveTheSelectedItem", ZO_NOTIFY_SELECTION_CHANGED,
     [](DrawnList& list) {
         ZoReportCtrlItem* item = &ReportOutline::Find(list, L"c");
         list.SelectItems({&item, 1});
     },
     // Its neighbour takes over the selection.
     [](DrawnList& list) { return list.Remove(&ReportOutline::Find(list, L"c")).Fate(); }},
    {"CheckItem", ZO_NOTIFY_CHECK_CHANGED, NoPreparation,
     [](DrawnList& list) { return list.CheckItem(&ReportOutline::Find(list, L"c"), ReportCheck::Checked).Fate(); }},
    {"ScrollToInFillMode", ZO_NOTIFY_SELECTION_CHANGED, [](DrawnList& list) { list.SetFillMode(true); },
     [](DrawnList& list) { return list.ScrollTo(ZoReportCtrlLayout::kKeepScroll, 1000, ReportScroll::Jump).Fate(); }},
    {"ExpandItem", 0, NoPreparation,
     [](DrawnList& list) { return list.ExpandItem(&ReportOutline::Find(list, L"b"), ReportExpand::Expand).Fate(); }},
    {"FindItemByPath", 0, NoPreparation, [](DrawnList& list) { return list.FindItemByPath(L"b\\b1", L"\\").Fate(); }},
};

INSTANTIATE_TEST_SUITE_P(Calls, ZoReportModelFateTest, testing::ValuesIn(kFatedCalls),
                         [](const auto& call) { return std::string(call.param.name); });

TEST_F(ZoReportDrawItemCacheTest, LetsGoOfRemovedAndCollapsedItems)
{
    Fill(L"a b[b1 b2] c");
    List().RemoveItem(&Item(L"a"));
    static_cast<void>(List().ExpandItem(&Item(L"b"), ReportExpand::Collapse));
    // Of the five rows a is removed and b1 and b2 are folded away. That leaves b and c, red over
    // the full width, with one draw item each.
    EXPECT_EQ(Picture().Count(kRed), 2 * List().GetRowHeight() * kListRect.Width());
    EXPECT_EQ(m_log.alive, 2);
}
} // namespace
