/*
 * Gives menu tests a host window, a manager with an empty root level, and a script that acts while
 * Track blocks in its own message loop. The fixture is itself the callback of the root level and
 * forwards to m_onFill and m_onInvoked.
 */
#pragma once

#include "tests/support/window/WindowFixture.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/controls/menu/ZoMenuWnd.h"

#include <functional>
#include <memory>

// A host window with a menu manager and its empty root level. Tests add steps to m_script and then call Track.
class MenuFixture : public WindowFixture, public IZoMenuCallback
{
protected:
    static constexpr ZoPoint kAnchor{200, 150};

    void FillMenu(const ZoMenuInfoEx& info) override { m_onFill(info); }
    void OnItemInvoked(ZoMenuItem& item) override { m_onInvoked(item); }

    ZoMenuManager::TrackResult Track() { return m_manager->Track(ZoRect(kAnchor, ZoSize())); }

    static ZoMenu& Level(IZoMenu* menu) { return static_cast<ZoMenu&>(*menu); }
    static bool IsOpen(const ZoMenu& level) { return level.GetWindow() && level.GetWindow()->IsVisible(); }

    // Needs an open level, since the window is used unchecked.
    static ZoPoint CenterOf(const ZoMenu& level, int index)
    {
        return level.GetWindow()->GetItemScreenRect(*level.GetItems()[index]).Center();
    }

    static void MoveToItem(const ZoMenu& level, int index) { TestMouse::MoveToScreen(CenterOf(level, index)); }

    static void ClickItem(const ZoMenu& level, int index, int count = 1)
    {
        TestMouse::Click(*level.GetWindow(), level.GetWindow()->ScreenToClient(CenterOf(level, index)), {}, count);
    }

    ZoString HotText() const { return m_manager->GetHotItem() ? m_manager->GetHotItem()->text : L"(none)"; }

    // Steps that press a key, and check which item is hot afterwards.
    void ThenPress(UINT key)
    {
        m_script.Then([=] { TestKeyboard::Press(key); });
    }

    // The check is a step of its own, so that the menu can handle the key first. Only the pointer
    // to the expected text is kept, so it must outlive Track, as a literal does.
    void ThenPress(UINT key, const wchar_t* expectedHot)
    {
        ThenPress(key);
        m_script.Then([=, this] { EXPECT_EQ(HotText(), expectedHot) << "after key " << key; });
    }

    std::function<void(const ZoMenuInfoEx&)> m_onFill = [](const ZoMenuInfoEx&) {};
    // Empty by default, and calling it then throws, so tests whose items report must set it.
    std::function<void(ZoMenuItem&)> m_onInvoked;
    std::unique_ptr<ZoMenuManager> m_manager = std::make_unique<ZoMenuManager>();
    // Made by m_manager, which must therefore be declared first.
    ZoMenu& m_root = Level(m_manager->CreateMenu(&Host(), this));
    ModalScript m_script;
};
