#include "bench/Bench.h"
#include "ui/report/ZoReportCtrl.h"
#include "ui/report/ZoReportCtrlEx.h"
#include "ui/window/ZoControlsWnd.h"

#include <algorithm>
#include <cmath>
#include <commctrl.h>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kFewRows = 1'000;
constexpr int kManyRows = 100'000;
constexpr ZoRect kListRect{0, 0, 400, 600};
// A linear cost stays near 1, caches allowing; a quadratic one reaches 10.
constexpr double kLinearGoal = 3.0;
// The sizes at which a cost is shown: 1, 10 and 100 times the fewest.
constexpr int kGrowthSizes[] = {kFewRows, kFewRows * 10, kManyRows};
// A cost per row that grows as log n grows 5/3 times from 1,000 rows to 100,000; twice that leaves room for the
// caches that a hundred times the rows falls out of. A cost of n^1.5 grows 10 times, a quadratic one 100 times.
const double kNLogNGoal = 2 * std::log(static_cast<double>(kManyRows)) / std::log(static_cast<double>(kFewRows));

enum class Shape
{
    Flat,
    OneExpandedBranch,
    CollapsedPairs,
};

const wchar_t* GetRowText(int row)
{
    static const std::vector<std::wstring> texts = [] {
        std::vector<std::wstring> all;
        for (int index = 0; index < kManyRows; ++index)
            all.push_back(L"Ceiling light " + std::to_wstring(index));
        return all;
    }();
    return texts[row].c_str();
}

// A shown window that holds one list.
class Host
{
public:
    Host()
    {
        m_window.Create(0, L"Report Bench Class", L"", WS_POPUP | WS_CLIPCHILDREN, kListRect, nullptr);
        m_window.Show(SW_SHOW);
    }

    ~Host() { m_window.Destroy(); }

    HWND GetHandle() const { return m_window.GetHandle(); }

    template <class Control = ZoReportCtrl>
    Control& AddList()
    {
        Control& list = *m_window.AddOwnedControl(std::make_unique<Control>());
        list.Create(&m_window, kListRect);
        return list;
    }

private:
    ZoControlsWnd m_window;
};

ZoReportCtrlItem* AddRow(ZoReportCtrl& list, int row, ZoReportCtrlItem* parent)
{
    std::unique_ptr<ZoReportCtrlItem> item = list.CreateItem();
    item->SetText(GetRowText(row));
    return list.InsertItem(std::move(item), parent);
}

void FillAndPaint(ZoReportCtrl& list, int rows, Shape shape = Shape::Flat)
{
    ZoReportCtrlItem* parent = nullptr;
    for (int row = 0; row < rows; ++row)
    {
        ZoReportCtrlItem* item = AddRow(list, row, parent);
        if (shape == Shape::CollapsedPairs)
            parent = parent ? nullptr : item;
        else if (shape == Shape::OneExpandedBranch && !parent)
            parent = item;
    }
    if (shape == Shape::OneExpandedBranch)
        static_cast<void>(list.ExpandItem(parent, ReportExpand::Expand));
    list.Update();
}

// A list view that holds its rows, with its redrawing off and its count announced, as a careful program fills one.
class SystemListView
{
public:
    explicit SystemListView(HWND parent, DWORD style = 0)
        : m_view(::CreateWindowExW(0, WC_LISTVIEWW, L"",
                                   WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER | style, 0, 0,
                                   kListRect.Width(), kListRect.Height(), parent, nullptr, nullptr, nullptr))
    {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = kListRect.Width() / 2;
        ::SendMessageW(m_view, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    }

    ~SystemListView() { ::DestroyWindow(m_view); }

    void FillAndPaint(int rows) const
    {
        ::SendMessageW(m_view, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(m_view, LVM_SETITEMCOUNT, rows, 0);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        for (; item.iItem < rows; ++item.iItem)
        {
            item.pszText = const_cast<wchar_t*>(GetRowText(item.iItem));
            ::SendMessageW(m_view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        ::SendMessageW(m_view, WM_SETREDRAW, TRUE, 0);
        Paint();
    }

    // A virtual list holds no rows: it asks its parent for the texts of those it paints.
    void SetCountAndPaint(int rows) const
    {
        ::SendMessageW(m_view, LVM_SETITEMCOUNT, rows, 0);
        Paint();
    }

    void Empty() const
    {
        ::SendMessageW(m_view, LVM_DELETEALLITEMS, 0, 0);
        Paint();
    }

    int CountRows() const { return static_cast<int>(::SendMessageW(m_view, LVM_GETITEMCOUNT, 0, 0)); }

private:
    void Paint() const { ::RedrawWindow(m_view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

    HWND m_view;
};

// The parent of a virtual list view, which hands it the row texts.
class VirtualListHost
{
public:
    VirtualListHost()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &WindowProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        ::RegisterClassW(&windowClass);
        m_window = ::CreateWindowExW(0, kClassName, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                     kListRect.Width(), kListRect.Height(), nullptr, nullptr, nullptr, nullptr);
    }

    ~VirtualListHost()
    {
        ::DestroyWindow(m_window);
        ::UnregisterClassW(kClassName, ::GetModuleHandleW(nullptr));
    }

    HWND GetHandle() const { return m_window; }

private:
    static constexpr const wchar_t* kClassName = L"Report Bench Virtual List Host";

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == LVN_GETDISPINFOW)
        {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
            if (item.mask & LVIF_TEXT)
                ::lstrcpynW(item.pszText, GetRowText(item.iItem), item.cchTextMax);
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

// Each refills a list that it has emptied off the clock, in turns with the system's list views.
void CompareFillWithListViews()
{
    ::InitCommonControls();
    Host host;
    ZoReportCtrl& list = host.AddList();
    const SystemListView view(host.GetHandle());
    const VirtualListHost virtualHost;
    const SystemListView virtualView(virtualHost.GetHandle(), LVS_OWNERDATA);
    GetRowText(0);

    std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(3, [&](int side) {
        switch (side)
        {
        case 0:
            return Bench::Time([&] { FillAndPaint(list, kManyRows); }, 1, [&] { list.RemoveAllItems(); });
        case 1:
            return Bench::Time([&] { view.FillAndPaint(kManyRows); }, 1, [&] { view.Empty(); });
        default:
            return Bench::Time([&] { virtualView.SetCountAndPaint(kManyRows); }, 1,
                               [&] { virtualView.SetCountAndPaint(0); });
        }
    });
    const Bench::Runs& ours = runs[0];
    if (list.GetItemCount() != kManyRows || view.CountRows() != kManyRows || virtualView.CountRows() != kManyRows)
        throw std::runtime_error("a list was not filled");

    Bench::Report("Report: fill 100,000 rows and paint / the system's list view", ours / runs[1], 1.0);
    // No goal: a virtual list holds no rows at all, where the report control holds each one as an item.
    Bench::Inform("Report: fill 100,000 rows and paint / a virtual list view", ours / runs[2]);
}

// Prints the costs at 1, 10 and 100 times the fewest rows, and how much the cost per row grows over them.
// `timeOneRow` answers the milliseconds of one row in one run.
void ReportGrowth(std::string_view what, const std::function<double(int rows)>& timeOneRow, double goal = kNLogNGoal)
{
    Bench::ReportGrowth(
        what, {kGrowthSizes[0], kGrowthSizes[1], kGrowthSizes[2]}, [&](int rows) { return timeOneRow(rows) * 1000; },
        goal);
}

constexpr int kScrollSteps = 20;
constexpr int kHitTests = 6000;

// A filled list that is scrolled and hit-tested nine tenths of the way down, where a walk from the top would show.
class ListView
{
public:
    ListView(int rows, Shape shape) : m_list(m_host.AddList()) { FillAndPaint(m_list, rows, shape); }

    // Off the clock: every run scrolls from the same place.
    void ReturnToStart()
    {
        m_y = m_list.GetVertScrollRange() / 10 * 9;
        static_cast<void>(m_list.ScrollTo(0, m_y, ReportScroll::Jump));
        m_list.Update();
    }

    void Scroll()
    {
        for (int step = 0; step < kScrollSteps; ++step)
        {
            static_cast<void>(m_list.ScrollTo(0, m_y += 7, ReportScroll::Jump));
            m_list.Update();
        }
    }

    void HitTest() const
    {
        for (int test = 0; test < kHitTests; ++test)
            Bench::Keep(m_list.HitTest({100, test % kListRect.Height()}));
    }

private:
    Host m_host;
    ZoReportCtrl& m_list;
    int m_y = 0;
};

// A list for each of the sizes at which a cost is shown.
std::vector<std::unique_ptr<ListView>> MakeViews(Shape shape)
{
    std::vector<std::unique_ptr<ListView>> views;
    for (const int rows : kGrowthSizes)
        views.push_back(std::make_unique<ListView>(rows, shape));
    return views;
}

// The cost for one row among 100,000, over that among 10,000, both refilled off the clock and timed in turns.
Bench::Figure MeasureGrowth(Shape shape, void (*work)(ZoReportCtrl&))
{
    constexpr int kSizes[] = {kManyRows / 10, kManyRows};
    Host host;
    ZoReportCtrl* lists[] = {&host.AddList(), &host.AddList()};
    const std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(2, [&](int size) {
        ZoReportCtrl& list = *lists[size];
        const auto refill = [&] {
            list.RemoveAllItems();
            FillAndPaint(list, kSizes[size], shape);
        };
        return Bench::Time([&] { work(list); }, 1, refill) / kSizes[size];
    });
    return runs[1] / runs[0];
}

void SelectAll(ZoReportCtrl& list)
{
    static_cast<void>(list.SelectAll(ReportSelect::Select));
}

// Every other row first, so that most go from the middle of the list.
void RemoveOneByOne(ZoReportCtrl& list)
{
    const ZoReportItemArray items = *list.GetRoot().GetChildArray();
    for (const int first : {1, 0})
    {
        for (int index = first; index < items.GetCount(); index += 2)
            list.RemoveItem(items[index]);
    }
}

// Into a list emptied off the clock.
double TimeFillAndPaintOneRow(ZoReportCtrl& list, int rows)
{
    return Bench::Time([&] { FillAndPaint(list, rows); }, 1, [&] { list.RemoveAllItems(); }) / rows;
}

// Every row matches, so that the search walks and selects them all.
class FindAll
{
public:
    explicit FindAll(int rows) : m_list(m_host.AddList<ZoReportCtrlEx>()), m_rows(rows)
    {
        FillAndPaint(m_list, rows);
        m_list.SetFindText(L"ceiling");
    }

    double TimeOneRow()
    {
        return Bench::Time([&] { m_list.Find(ReportFind::All); }, 1, [&] { static_cast<void>(m_list.SelectNone()); }) /
               m_rows;
    }

private:
    Host m_host;
    ZoReportCtrlEx& m_list;
    int m_rows;
};

// A right-button lasso, driven by the messages that the mouse sends.
class LassoDriver
{
public:
    LassoDriver(const Host& host, ZoReportCtrlEx& list) : m_window(host.GetHandle()), m_list(list)
    {
        m_list.SetLassoEnabled(true);
    }

    ~LassoDriver() { Release(); }

    // Anchors a lasso on the first row, and scrolls the list so that the next Stretch reaches `rows` rows.
    void Start(int rows)
    {
        Release();
        static_cast<void>(m_list.SelectNone());
        static_cast<void>(m_list.ScrollTo(0, 0, ReportScroll::Jump));
        SetButtonDown(true);
        Send(WM_RBUTTONDOWN, kAnchor);
        Send(WM_MOUSEMOVE, {kAnchor.x, kAnchor.y + 3 * m_list.GetRowHeight()});
        static_cast<void>(m_list.ScrollTo(0, rows * m_list.GetRowHeight() - kCorner.y, ReportScroll::Jump));
    }

    void Stretch() { Send(WM_MOUSEMOVE, kCorner); }

    int GetSelectedCount() const { return m_list.GetSelectedItems().GetCount(); }

private:
    static constexpr ZoPoint kAnchor{300, 2};
    // Low in the list, so that it reaches the last row of all.
    static constexpr ZoPoint kCorner{2, 590};

    void Release()
    {
        if (!m_list.IsLassoActive())
            return;
        Send(WM_RBUTTONUP, kCorner);
        SetButtonDown(false);
    }

    static void SetButtonDown(bool down)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_RBUTTON] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    void Send(UINT message, ZoPoint point) const
    {
        ::SendMessageW(m_window, message, message == WM_RBUTTONUP ? 0 : MK_RBUTTON, MAKELPARAM(point.x, point.y));
    }

    HWND m_window;
    ZoReportCtrlEx& m_list;
};

// What one more row that the lasso reaches costs, in a list of 100,000. Every stretch paints the list once, which
// costs far more than a few thousand rows do, so a stretch that reaches only a screenful is taken off.
class LassoCost
{
public:
    LassoCost() : m_list(m_host.AddList<ZoReportCtrlEx>()), m_lasso(m_host, m_list) { FillAndPaint(m_list, kManyRows); }

    // In turns with a stretch that reaches a screenful, so that both see the same machine: the median of the
    // differences of the pairs, since a difference of a few rows is small beside the paint.
    double TimeOneRow(int rows)
    {
        const std::vector<Bench::Runs> runs =
            Bench::TimeRoundsInTurns(2, [&](int side) { return TimeStretch(side == 0 ? rows : kScreenful); });
        return (runs[0] - runs[1]).GetMedian() / (rows - kScreenful);
    }

private:
    static constexpr int kScreenful = 100;

    double TimeStretch(int rows)
    {
        const double time = Bench::Time([&] { m_lasso.Stretch(); }, 1, [&] { m_lasso.Start(rows); });
        // A lasso that fell short was not measured at all.
        if (m_lasso.GetSelectedCount() < rows)
            throw std::runtime_error("the lasso did not reach every row");
        return time;
    }

    Host m_host;
    ZoReportCtrlEx& m_list;
    LassoDriver m_lasso;
};

// With the heap's own overhead.
double GetHeapBytesInUse()
{
    double bytes = 0;
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(reinterpret_cast<HANDLE>(::_get_heap_handle()), &entry))
    {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData + entry.cbOverhead;
    }
    return bytes;
}

const Bench kFill("report fill", [] {
    CompareFillWithListViews();
    Host host;
    GetRowText(0);
    ZoReportCtrl* lists[] = {&host.AddList(), &host.AddList(), &host.AddList()};
    const auto listFor = [&](int rows) -> ZoReportCtrl& {
        return *lists[std::ranges::find(kGrowthSizes, rows) - std::begin(kGrowthSizes)];
    };
    ReportGrowth("Report: fill and paint, a row",
                 [&](int rows) { return TimeFillAndPaintOneRow(listFor(rows), rows); });
});

const Bench kView("report view", [] {
    for (const auto& [shape, name] : {std::pair(Shape::Flat, "list"), {Shape::OneExpandedBranch, "branch"}})
    {
        const std::vector<std::unique_ptr<ListView>> views = MakeViews(shape);
        const auto viewOf = [&](int rows) -> ListView& {
            return *views[std::ranges::find(kGrowthSizes, rows) - std::begin(kGrowthSizes)];
        };
        // A step costs the same in any list: its goal is that of a cost that does not grow.
        ReportGrowth(
            std::string("Report: scroll step and paint in a ") + name,
            [&](int rows) {
                ListView& view = viewOf(rows);
                return Bench::Time([&] { view.Scroll(); }, 1, [&] { view.ReturnToStart(); }) / kScrollSteps;
            },
            2.0);
        const auto [many, few] =
            Bench::TimeInTurns([&] { views.back()->HitTest(); }, [&] { views.front()->HitTest(); });
        Bench::Report(std::string("Report: hit test in a ") + name + " of 100,000 rows / of 1,000", many / few, 2.0);
    }
});

const Bench kGrowth("report growth", [] {
    Bench::Report("Report: select all in a list, a row of 100,000 / of 10,000", MeasureGrowth(Shape::Flat, SelectAll),
                  kLinearGoal);
    Bench::Report("Report: select all in a tree, a row of 100,000 / of 10,000",
                  MeasureGrowth(Shape::CollapsedPairs, SelectAll), kLinearGoal);
    Bench::Report("Report: remove one by one, a row of 100,000 / of 10,000", MeasureGrowth(Shape::Flat, RemoveOneByOne),
                  kLinearGoal);
});

const Bench kUpperGrowth("report find and lasso", [] {
    {
        std::vector<std::unique_ptr<FindAll>> finds;
        for (const int rows : kGrowthSizes)
            finds.push_back(std::make_unique<FindAll>(rows));
        ReportGrowth("Report: find all, a row", [&](int rows) {
            return finds[std::ranges::find(kGrowthSizes, rows) - std::begin(kGrowthSizes)]->TimeOneRow();
        });
    }
    LassoCost lasso;
    ReportGrowth("Report: lasso, one more row reached", [&](int rows) { return lasso.TimeOneRow(rows); });
});

const Bench kMemory("report memory", [] {
    Host host;
    ZoReportCtrl& list = host.AddList();
    GetRowText(0);
    const double before = GetHeapBytesInUse();
    FillAndPaint(list, kManyRows);
    Bench::Report("Report: bytes of a one-cell row", (GetHeapBytesInUse() - before) / kManyRows, 600);
});
} // namespace
