#pragma once

#include "ui/window/ZoCompositeWnd.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoNotify.h"
#include "ui/window/ZoWndDestructor.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class ZoCallbackWnd;

// One notification or window message on its way through a window's registrations.
struct ZoCallbackEvent
{
    ZoCallbackWnd* source = nullptr;
    bool fromMessage = false;
    UINT code = 0;
    UINT_PTR data = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int handled = 0;    // how many handlers were called
    LRESULT result = 0; // of the last handler that gives one
};

// A member function of Target, or a callable that takes the target first, in one of these forms:
// void (), void (ZoCallbackEvent&), LRESULT (WPARAM, LPARAM).
template <class Handler, class Target>
concept ZoCallbackHandler = std::invocable<Handler, Target&> || std::invocable<Handler, Target&, ZoCallbackEvent&> ||
    std::is_invocable_r_v<LRESULT, Handler, Target&, WPARAM, LPARAM>;

// The level at which a control tells its owner what happened. The owner binds a handler to a notification code,
//
//     AddCallback(*m_okButton, *this, ZO_NOTIFY_CLICK, &MyDialog::OnOkClicked);
//
// and the control fires the code on itself. Registrations live as long as their source and hold their target weakly.
// Every window of the library is one, so this is the level that owners delete windows as: its destructor is virtual
// through ZoWndDestructor, and ZoWnd's deleting destructor reaches it.
class ZoCallbackWnd : public ZoCompositeWnd, public ZoWndDestructor
{
public:
    ZO_DELETING_DESTRUCTOR(ZoCallbackWnd)

    // The handler is skipped while the target is not a created window.
    template <std::derived_from<ZoWnd> Target, ZoCallbackHandler<Target> Handler>
    static void AddCallback(ZoCallbackWnd& source, Target& target, UINT code, Handler handler)
    {
        source.m_callbacks.push_back({Kind::Notification, code, &target, Bind<Target>(std::move(handler))});
    }

    template <std::derived_from<ZoWnd> Target, ZoCallbackHandler<Target> Handler>
    static void AddScrollCallback(ZoCallbackWnd& source, Target& target, Handler handler)
    {
        AddCallback(source, target, ZO_NOTIFY_SCROLL, std::move(handler));
    }

    // Takes a window message of a native source before it is dispatched, and consumes it.
    template <std::derived_from<ZoWnd> Target, ZoCallbackHandler<Target> Handler>
    static void AddMessageCallback(ZoCallbackWnd& source, Target& target, UINT message, Handler handler)
    {
        source.m_callbacks.push_back({Kind::Message, message, &target, Bind<Target>(std::move(handler))});
    }

    // Calls the handlers of the code in the order they were added. Any of them may destroy this window, so the
    // library calls it only through Fire.
    virtual void FireCallback(UINT code, UINT_PTR data = 0);
    // Fires the notification and answers whether this window survived its handlers.
    ZoFate Fire(UINT code, UINT_PTR data = 0);

    // Answers whether a handler consumed the message; its result is then in `result`. A handler may destroy this
    // window, so the library calls it only through OfferMessage.
    virtual bool DispatchMessageCallbacks(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Offers the message to the handlers as DispatchMessageCallbacks does, and answers whether this window survived
    // them and, if so, whether one consumed it. The result is in `result` either way.
    ZoSurvived<bool> OfferMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Calls the handlers that accept the event; the library calls it only through RunCallbacks.
    virtual void InvokeCallbacks(ZoCallbackEvent& event);
    // Calls the handlers of the event and answers whether this window survived them.
    ZoFate RunCallbacks(ZoCallbackEvent& event);

    // Declared after every slot that the host numbers: GCC's ABI gives this destructor two slots in the first table
    // too, where it is declared, and the host's ABI none.
    ~ZoCallbackWnd() override = default;

protected:
    ZoCallbackWnd() = default;

private:
    enum class Kind
    {
        Notification,
        Message,
    };

    using BoundHandler = std::function<void(ZoWnd& target, ZoCallbackEvent& event)>;

    struct ZoCallbackInformation
    {
        [[nodiscard]] bool Accepts(const ZoCallbackEvent& event) const;

        Kind kind;
        UINT id; // the notification code or the window message
        ZoWndPtr target;
        BoundHandler handler;
    };

    template <class Target, class Handler>
    static BoundHandler Bind(Handler handler)
    {
        return [handler = std::move(handler)](ZoWnd& window, [[maybe_unused]] ZoCallbackEvent& event) {
            auto& target = static_cast<Target&>(window);
            if constexpr (std::invocable<Handler, Target&>)
                std::invoke(handler, target);
            else if constexpr (std::invocable<Handler, Target&, ZoCallbackEvent&>)
                std::invoke(handler, target, event);
            else
                event.result = std::invoke(handler, target, event.wParam, event.lParam);
        };
    }

    std::vector<ZoCallbackInformation> m_callbacks;
};
