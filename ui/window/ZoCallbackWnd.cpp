#include "ui/window/ZoCallbackWnd.h"
#include "ui/window/ZoWndDeleteProbe.h"

bool ZoCallbackWnd::ZoCallbackInformation::Accepts(const ZoCallbackEvent& event) const
{
    if (!target)
        return false;
    if (event.fromMessage)
        return kind == Kind::Message && id == event.message;
    return kind == Kind::Notification && id == event.code && target->IsCreated(/*includeParents=*/true);
}

void ZoCallbackWnd::FireCallback(UINT code, UINT_PTR data)
{
    if (m_callbacks.empty())
        return;

    ZoCallbackEvent event{.source = this, .code = code, .data = data};
    static_cast<void>(RunCallbacks(event)); // nothing follows the handlers
}

ZoFate ZoCallbackWnd::Fire(UINT code, UINT_PTR data)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { FireCallback(code, data); });
}

bool ZoCallbackWnd::DispatchMessageCallbacks(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (m_callbacks.empty())
        return false;

    ZoCallbackEvent event{.source = this, .fromMessage = true, .message = message, .wParam = wParam, .lParam = lParam};
    // The event and the result are the caller's, so they may be read also after the handlers destroyed this window.
    static_cast<void>(RunCallbacks(event));
    result = event.result;
    return event.handled > 0;
}

ZoSurvived<bool> ZoCallbackWnd::OfferMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return DispatchMessageCallbacks(message, wParam, lParam, result); });
}

void ZoCallbackWnd::InvokeCallbacks(ZoCallbackEvent& event)
{
    const ZoWndDeleteProbe probe(this);
    for (std::size_t i = 0; !probe.IsGone() && i < m_callbacks.size(); ++i)
    {
        if (!m_callbacks[i].Accepts(event))
            continue;

        // A copy, because the handler may add a registration or delete them all with this window.
        const ZoCallbackInformation callback = m_callbacks[i];
        callback.handler(*callback.target, event);
        ++event.handled;
    }
}

ZoFate ZoCallbackWnd::RunCallbacks(ZoCallbackEvent& event)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { InvokeCallbacks(event); });
}
