/*
 * Ties a weak window pointer to its target through a delete probe: Set registers it, Reset
 * unregisters it or deletes an owned wrapper, and the window's own deletion clears it and tells
 * the argument stacks.
 */
#include "tests/abi/uihost/ArgumentStacks.h"
#include "tests/abi/uihost/HostWindow.h"

void ZoWndPtr::Set(ZoWnd* window)
{
    if (window && window == m_target && m_kind == Kind::Registered)
        return;
    Reset();
    if (!window || window->GetState() == ZoWndState::Wrapper)
        return;
    m_target = window;
    m_kind = Kind::Registered;
    window->AddDeleteProbe(this);
}

// A pointer that the product made may own a wrapper of its own making, which goes with it.
void ZoWndPtr::Reset()
{
    ZoWnd* const target = m_target;
    const Kind kind = m_kind;
    // Emptied before the delete or the probe's removal, so a call that comes back in finds an
    // empty pointer.
    m_target = nullptr;
    m_kind = Kind::Empty;
    if (!target)
        return;
    if (kind == Kind::Owning)
        delete target;
    else
        target->RemoveDeleteProbe(this);
}

bool ZoWndPtr::IsAlive() const
{
    return m_target && m_target->IsWindow();
}

HWND ZoWndPtr::GetHandle() const
{
    return m_target ? m_target->GetHandle() : nullptr;
}

void ZoWndPtr::OnWndDeleted(ZoWnd*)
{
    m_target = nullptr;
    GetArgumentStacks().OnPointerCleared(this);
}
