/*
 * Puts a recording layer between a window class and the events it receives. An event goes through
 * Note, which writes down its name, runs the action waiting for that name, and tells whether the
 * window survived; only then may the handler go on to Base. AddSpy and RootControl build the
 * controls for this and empty their lists, so that a test starts without the events of the setup.
 */
#pragma once

#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A window of any class that writes down its events, and can run a test's action in the middle of one.
// The action may delete the window: nothing here touches it afterwards.
template <class Base>
class SpyWnd : public Base
{
public:
    using Events = std::vector<std::string>;

    // Leaves the list empty, so the next call gives only what has happened since.
    Events TakeEvents() { return std::exchange(m_events, {}); }
    bool Saw(const std::string& event) const { return std::ranges::count(m_events, event) > 0; }
    ZoPoint GetLastPoint() const { return m_lastPoint; }

    // From now on only these events are written down.
    void Watch(Events events)
    {
        // An empty list brings back the recording of all events. Actions run whether or not their
        // event is on the list.
        m_watched = std::move(events);
        m_events.clear();
    }

    // Runs once, at the next such event.
    void When(const std::string& event, std::function<void()> action) { m_actions[event] = std::move(action); }

    // These handlers are noted without being passed on to Base. Note comes last in them, so its
    // answer is not needed.
    void OnMouseEnter(const ZoPoint& point) override { Note("enter", point); }
    void OnLButtonClick(const ZoPoint& point) override { Note("click", point); }
    void OnLButtonDblClk(const ZoPoint& point) override { Note("double", point); }
    void OnLButtonTripleClick(const ZoPoint& point) override { Note("triple", point); }
    void OnMButtonClick(const ZoPoint& point) override { Note("middle click", point); }
    void OnRButtonClick(const ZoPoint& point) override { Note("right click", point); }
    void OnHover(ZoHoverItem item) override { Note("hover " + std::to_string(item)); }
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override
    {
        const ZoReceivedCopy received(previous);
        Note("focus");
    }
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override
    {
        const ZoReceivedCopy received(next);
        Note("blur");
    }

    void OnMouseLeave() override
    {
        // False means that the action deleted this window, and a call to Base would then use freed
        // memory. The same holds for the handlers below.
        if (Note("leave"))
            Base::OnMouseLeave();
    }

    void OnMouseMove(const ZoPoint& point) override
    {
        if (Note("move", point))
            Base::OnMouseMove(point);
    }

    void OnLButtonDown(const ZoPoint& point) override
    {
        if (Note("down", point))
            Base::OnLButtonDown(point);
    }

    void OnLButtonUp(const ZoPoint& point) override
    {
        if (Note("up", point))
            Base::OnLButtonUp(point);
    }

    void OnXButtonDown(const ZoPoint& point, UINT button) override
    {
        if (Note("x " + std::to_string(button), point))
            Base::OnXButtonDown(point, button);
    }

    void OnMouseWheel(short delta, const ZoPoint& point) override
    {
        // The delta is part of the name, sign included: one notch away from the user gives "wheel
        // 120", one towards the user "wheel -120".
        if (Note("wheel " + std::to_string(delta), point))
            Base::OnMouseWheel(delta, point);
    }

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        if (Note("key " + std::to_string(key)))
            Base::OnKeyDown(key, repeat, flags);
    }

    void OnChar(UINT character, UINT repeat, UINT flags) override
    {
        if (Note("char"))
            Base::OnChar(character, repeat, flags);
    }

    bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& screen) override
    {
        const ZoReceivedCopy received(window);
        if (Note("menu", screen))
            Base::OnContextMenu(ZoCopyForCallee(received.Value()), screen);
        // The answer is the same whether Base ran or the window is gone, and it needs no member.
        return true;
    }

    bool OnIMEComposition(WPARAM, LPARAM) override
    {
        Note("composition");
        return true;
    }

    void OnTimer(UINT_PTR id) override
    {
        if (Note("timer " + std::to_string(id)))
            Base::OnTimer(id);
    }

    void OnShowWindow(bool show, UINT status) override
    {
        if (Note(show ? "show" : "hide"))
            Base::OnShowWindow(show, status);
    }

    void OnLayout(CLayoutHelper& layout) override
    {
        if (Note("layout"))
            Base::OnLayout(layout);
    }

    void OnUninitialize() override
    {
        if (Note("uninitialize"))
            Base::OnUninitialize();
    }

protected:
    // Answers whether the object still exists.
    bool Note(const std::string& event)
    {
        if (m_watched.empty() || std::ranges::count(m_watched, event) > 0)
            m_events.push_back(event);

        // Has to be set up while the window still exists. It lives on the stack, so it can be
        // asked after the window is gone.
        const ZoWndDeleteProbe probe(this);
        // Taking the action out of the map first makes it run only once. It also keeps the
        // function alive in this local when the action deletes the window and the map with it.
        if (const auto action = m_actions.extract(event))
            action.mapped()();
        return !probe.IsDeleted();
    }

    bool Note(const std::string& event, const ZoPoint& point)
    {
        // Stored before the action runs, as the window may not exist afterwards. Events without a
        // point leave the last one in place.
        m_lastPoint = point;
        return Note(event);
    }

private:
    Events m_events;
    Events m_watched;
    ZoPoint m_lastPoint;
    // Holds one action for each event name; setting another for the same name replaces it.
    std::map<std::string, std::function<void()>> m_actions;
};

using SpyControl = SpyWnd<ZoControlWnd>;

// Creates a control in the parent, which owns it.
template <class Control = SpyControl>
Control& AddSpy(ZoCompositeWnd& parent, const ZoRect& rect = {})
{
    auto control = std::make_unique<Control>();
    control->Create(&parent);
    control->SetWindowPos(rect, 0);
    // Drops the events that creating and placing the control have caused.
    control->TakeEvents();
    // The parent owns the control from here on, and the reference lasts only as long as the parent
    // keeps it.
    return *parent.AddOwnedControl(std::move(control));
}

// The top of a tree of controls that needs no screen.
class RootControl : public SpyControl
{
public:
    explicit RootControl(const ZoRect& rect = {0, 0, 200, 100})
    {
        Create({});
        SetWindowPos(rect, 0);
        TakeEvents();
    }

    // Done here, while the recording layer still exists, so that "uninitialize" is still noted and
    // its action still runs.
    ~RootControl() override { Destroy(); }
};
