#include "ui/window/ZoWndPtr.h"

#include "core/ZoBoundary.h"
#include "ui/window/ZoWnd.h"

#include <utility>

// The host's tools library compiles this file as well: nothing here may reach the framework but by a virtual call.

ZoWndPtr::ZoWndPtr(const ZoWndPtr& other) : IZoWndDeleteProbe()
{
    Assign(other);
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): Assign returns at once when given this pointer.
ZoWndPtr& ZoWndPtr::operator=(const ZoWndPtr& other)
{
    Assign(other);
    return *this;
}

ZoWndPtr::~ZoWndPtr()
{
    Reset();
}

void ZoWndPtr::Assign(const ZoWndPtr& other)
{
    if (this == &other)
        return;

    ZoWnd* window = other.m_target;
    if (!window)
    {
        Reset();
        return;
    }

    ZoWnd* const owner = other.m_kind == Kind::Owning ? FindOwnerOf(*window) : nullptr;
    Set(owner ? owner : window);
}

void ZoWndPtr::Set(ZoWnd* window)
{
    if (window == m_target && (window || IsEmpty()))
        return;

    if (!window)
        Reset();
    else if (window->GetState() == ZoWndState::Wrapper)
        Replace(NewWrapperLike(*window), Kind::Owning);
    else
        Replace(window, Kind::Registered);
}

void ZoWndPtr::Reset()
{
    Replace(nullptr, Kind::Empty);
}

bool ZoWndPtr::IsAlive() const
{
    return m_target != nullptr && m_target->IsWindow();
}

HWND ZoWndPtr::GetHandle() const
{
    return m_target ? m_target->GetHandle() : nullptr;
}

bool ZoWndPtr::IsSame(const ZoWndPtr& other) const
{
    switch (m_kind)
    {
    case Kind::Empty:
        return other.IsEmpty();
    case Kind::Registered:
        return m_target == other.m_target;
    case Kind::Owning:
        return GetHandle() == other.GetHandle();
    }
    return false;
}

void ZoWndPtr::OnWndDeleted(ZoWnd*)
{
    m_target = nullptr;
}

void* ZoWndPtr::DeletingDestructor(unsigned int flags) noexcept
{
    this->ZoWndPtr::~ZoWndPtr();
    if ((flags & kZoDeleteFrees) != 0)
        ::operator delete(this);
    return this;
}

// The old target goes last, because the new one may have been reached through it.
void ZoWndPtr::Replace(ZoWnd* target, Kind kind)
{
    ZoWnd* const oldTarget = std::exchange(m_target, target);
    const Kind oldKind = std::exchange(m_kind, kind);

    if (kind == Kind::Registered)
        target->AddDeleteProbe(this);

    if (!oldTarget)
        return;
    if (oldKind == Kind::Owning)
        ZoBoundaryDeleter()(oldTarget); // the wrapper may come from the other module
    else
        oldTarget->RemoveDeleteProbe(this);
}
