#include "core/host/ZoDllString.h"

#include <algorithm>
#include <limits>

void ZoDllString::SetString(const wchar_t* text, int length)
{
    if (!text || length < 0)
        m_text = text;
    else
        m_text.Assign(text, length);
}

wchar_t* ZoDllString::GetBuffer(std::int64_t length, bool keepContents)
{
    // Cut down to an int, a longer request would get a buffer that is too short.
    if (length >= std::numeric_limits<int>::max())
        return nullptr;
    return m_text.GetBuffer(static_cast<int>(std::max<std::int64_t>(length, -1)), /*exact=*/false, keepContents);
}
