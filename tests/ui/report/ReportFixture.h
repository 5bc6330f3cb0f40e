#pragma once

#include "tests/support/window/TestInput.h"
#include "tests/support/window/TestPicture.h"
#include "tests/support/window/TestPump.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/report/ReportOutline.h"
#include "ui/report/ZoReportCtrl.h"

#include <iterator>
#include <string>

// A report control of the given level in a real window, with its notifications recorded. The host owns it.
template <class Control = ZoReportCtrl>
class ReportFixture : public WindowFixture
{
protected:
    static constexpr ZoRect kListRect{20, 20, 320, 220};

    ReportFixture() : m_list(Host().AddOwnedControl(std::make_unique<Control>()))
    {
        m_list->Create(&Host(), kListRect);
        Record(*m_list,
               {ZO_NOTIFY_SELECTION_CHANGED, ZO_NOTIFY_ITEM_ACTIVATE, ZO_NOTIFY_CHECK_CHANGED, ZO_NOTIFY_KILLFOCUS});
        // Whatever is in front as the list loses the focus has taken it, and with it the clicks that a test makes.
        OnNotification(*m_list, ZO_NOTIFY_KILLFOCUS,
                       [this] { m_focusTaker = DescribeWindow(::GetForegroundWindow()); });
    }

    // Passes while the list has kept the focus since the record began, and otherwise names the window that took it,
    // which may belong to another program on the display.
    testing::AssertionResult KeptTheFocus() const
    {
        if (CountOf(ZO_NOTIFY_KILLFOCUS) == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "The list lost the focus to " << m_focusTaker;
    }

    Control& List() { return *m_list; }
    bool IsListDeleted() const { return !m_list; }
    void DeleteList() { Host().RemoveControl(m_list); }

    // Both return when the rows are painted. See ReportOutline.
    void Fill(std::wstring_view outline)
    {
        ReportOutline::Fill(List(), outline);
        TestPump::Drain();
    }

    void FillRows(int count)
    {
        ReportOutline::FillRows(List(), count);
        TestPump::Drain();
    }

    ZoReportCtrlItem& Item(const wchar_t* text) { return ReportOutline::Find(List(), text); }
    std::wstring Outline() { return ReportOutline::Of(List()); }
    std::wstring Selection() { return ReportOutline::SelectionOf(List()); }

    ZoReportItemParts PartsOf(const wchar_t* text)
    {
        EXPECT_TRUE(List().EnsureLayout());
        return Item(text).GetPartRects(List());
    }

    ZoPoint PointOn(const wchar_t* text) { return PartsOf(text).text.Center(); }

    void Click(const wchar_t* text, Modifiers modifiers = Modifiers::None)
    {
        TestMouse::Click(List(), PointOn(text), {.modifiers = modifiers});
    }

    // Pumps until a smooth scroll has arrived.
    void WaitForScroll()
    {
        EXPECT_TRUE(TestPump::Until([&] { return !List().IsScrollAnimating(); }));
    }

private:
    static std::wstring DescribeWindow(HWND window)
    {
        if (!window)
            return L"no window";

        wchar_t title[256] = L"";
        wchar_t className[256] = L"";
        ::GetWindowTextW(window, title, static_cast<int>(std::size(title)));
        ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        return std::wstring(L"\"") + title + L"\", a window of class " + className + L" in process " +
               std::to_wstring(process) + L" (this is " + std::to_wstring(::GetCurrentProcessId()) + L")";
    }

    ZoTypedWndPtr<Control> m_list;
    std::wstring m_focusTaker;
};
