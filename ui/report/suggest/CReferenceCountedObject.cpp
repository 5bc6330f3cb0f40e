/*
 * Counts references atomically, so that with balanced calls just one of several concurrent
 * releases finds the last reference.
 */
#include "ui/report/suggest/CReferenceCountedObject.h"

std::int32_t CReferenceCountedObject::AddRef()
{
    return m_count.fetch_add(1) + 1;
}

std::int32_t CReferenceCountedObject::Release()
{
    const std::int32_t before = m_count.fetch_sub(1);
    if (before <= 1)
    {
        m_count = 1;
        delete this;
    }
    // Uses the local copy, because the object may be deleted by now.
    return before - 1;
}
