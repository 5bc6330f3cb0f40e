#include "core/host/ZoDllString.h"

#include "core/host/ZoBoundaryGuard.h"

#include <algorithm>
#include <limits>

// The host calls these in the middle of its own work, so a string that cannot grow leaves the text as it was.
void ZoDllString::SetString(const wchar_t* text, int length)
{
    ZoGuardBoundary(L"ZoDllString::SetString", [&] {
        if (!text || length < 0)
            m_text = text;
        else
            m_text.Assign(text, length);
    });
}

wchar_t* ZoDllString::GetBuffer(std::int64_t length, bool keepContents)
{
    // Cut down to an int, a longer request would get a buffer that is too short.
    if (length >= std::numeric_limits<int>::max())
        return nullptr;
    return ZoGuardBoundary(L"ZoDllString::GetBuffer", static_cast<wchar_t*>(nullptr), [&] {
        return m_text.GetBuffer(static_cast<int>(std::max<std::int64_t>(length, -1)), ZoCapacity::Grown,
                                keepContents ? ZoBufferContents::Keep : ZoBufferContents::Discard);
    });
}
