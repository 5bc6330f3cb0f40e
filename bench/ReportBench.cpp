#include "bench/Bench.h"
#include "ui/report/ZoReportCtrl.h"
#include "ui/report/ZoReportCtrlEx.h"
#include "ui/window/ZoControlsWnd.h"

#include <cmath>
#include <commctrl.h>
#include <limits>
#include <malloc.h>
#include <string>
#include <vector>

namespace
{
constexpr int kFewRows = 1'000;
constexpr int kManyRows = 100'000;
constexpr ZoRect kListRect{0, 0, 400, 600};
// A linear cost stays near 1, caches allowing; a quadratic one reaches 10.
constexpr double kLinearGoal = 3.0;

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
        list.ExpandItem(parent, ReportExpand::Expand);
    list.Update();
}

// With its redrawing off and its count announced, as a careful program fills one.
double TimeSystemListView()
{
    ::InitCommonControls();
    const Host host;
    const HWND view =
        ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 0,
                          kListRect.Width(), kListRect.Height(), host.GetHandle(), nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = kListRect.Width() / 2;
    ::SendMessageW(view, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));

    const auto fillAndPaint = [&] {
        ::SendMessageW(view, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(view, LVM_SETITEMCOUNT, kManyRows, 0);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        for (; item.iItem < kManyRows; ++item.iItem)
        {
            item.pszText = const_cast<wchar_t*>(GetRowText(item.iItem));
            ::SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        ::SendMessageW(view, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    GetRowText(0);
    return Bench::Time(fillAndPaint, 1);
}

double TimeFill()
{
    Host host;
    ZoReportCtrl& list = host.AddList();
    GetRowText(0);
    return Bench::Time([&] { FillAndPaint(list, kManyRows); }, 1);
}

struct ViewCosts
{
    double scrollStep = 0;
    double hitTest = 0;
};

// Nine tenths of the way down, where a walk from the top would show.
ViewCosts TimeView(int rows, Shape shape)
{
    Host host;
    ZoReportCtrl& list = host.AddList();
    FillAndPaint(list, rows, shape);
    int y = list.GetVertScrollRange() / 10 * 9;

    const auto scroll = [&] {
        for (int step = 0; step < 20; ++step)
        {
            list.ScrollTo(0, y += 7, /*animate=*/false);
            list.Update();
        }
    };
    const auto hitTest = [&] {
        for (int test = 0; test < 6000; ++test)
            Bench::Keep(list.HitTest({100, test % kListRect.Height()}));
    };
    return {.scrollStep = Bench::Time(scroll), .hitTest = Bench::Time(hitTest)};
}

// The cost for one row among 100,000, over that among 10,000.
double MeasureGrowth(Shape shape, void (*work)(ZoReportCtrl&))
{
    const auto timePerRow = [&](int rows) {
        Host host;
        ZoReportCtrl& list = host.AddList();
        const auto refill = [&] {
            list.RemoveAllItems();
            FillAndPaint(list, rows, shape);
        };
        return Bench::Time([&] { work(list); }, 3, refill) / rows;
    };
    return timePerRow(kManyRows) / timePerRow(kManyRows / 10);
}

void SelectAll(ZoReportCtrl& list)
{
    list.SelectAll(ReportSelect::Select);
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

// Every row matches, so that the search walks and selects them all.
double MeasureFindAllGrowth()
{
    const auto timePerRow = [](int rows) {
        Host host;
        ZoReportCtrlEx& list = host.AddList<ZoReportCtrlEx>();
        FillAndPaint(list, rows);
        list.SetFindText(L"ceiling");
        return Bench::Time([&] { list.Find(ReportFind::All); }, 3, [&] { list.SelectNone(); }) / rows;
    };
    return timePerRow(kManyRows) / timePerRow(kManyRows / 10);
}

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
        m_list.SelectNone();
        m_list.ScrollTo(0, 0, /*animate=*/false);
        SetButtonDown(true);
        Send(WM_RBUTTONDOWN, kAnchor);
        Send(WM_MOUSEMOVE, {kAnchor.x, kAnchor.y + 3 * m_list.GetRowHeight()});
        m_list.ScrollTo(0, rows * m_list.GetRowHeight() - kCorner.y, /*animate=*/false);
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

// The cost for one row that the lasso reaches among 100,000, when it reaches all over a tenth of them.
double MeasureLassoGrowth()
{
    Host host;
    ZoReportCtrlEx& list = host.AddList<ZoReportCtrlEx>();
    FillAndPaint(list, kManyRows);
    LassoDriver lasso(host, list);

    const auto timePerRow = [&](int rows) {
        const double time = Bench::Time([&] { lasso.Stretch(); }, 3, [&] { lasso.Start(rows); }) / rows;
        // A lasso that fell short was not measured at all, and misses the goal.
        return lasso.GetSelectedCount() >= rows ? time : std::numeric_limits<double>::infinity();
    };
    const double few = timePerRow(kManyRows / 10);
    return std::isinf(few) ? few : timePerRow(kManyRows) / few;
}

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
    Bench::Report("Report: fill 100,000 rows and paint / the system's list view", TimeFill() / TimeSystemListView(),
                  1.0);
});

const Bench kView("report view", [] {
    for (const auto& [shape, name] : {std::pair(Shape::Flat, "list"), {Shape::OneExpandedBranch, "branch"}})
    {
        const ViewCosts few = TimeView(kFewRows, shape);
        const ViewCosts many = TimeView(kManyRows, shape);
        const std::string sizes = std::string(" in a ") + name + " of 100,000 rows / of 1,000";
        Bench::Report("Report: scroll step and paint" + sizes, many.scrollStep / few.scrollStep, 2.0);
        Bench::Report("Report: hit test" + sizes, many.hitTest / few.hitTest, 2.0);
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
    Bench::Report("Report: find all, a row of 100,000 / of 10,000", MeasureFindAllGrowth(), kLinearGoal);
    Bench::Report("Report: lasso, a row of 100,000 reached / of 10,000", MeasureLassoGrowth(), kLinearGoal);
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
