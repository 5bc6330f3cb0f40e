// The item list: a sequence of texts stored in one string, each as "(length:text)". Because an item carries its length,
// its text may hold any character.

#include "core/text/ZoString.h"

#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <optional>

namespace
{
// Lists are built item by item, so room is requested in whole steps.
constexpr int kGrowthStep = 1024;
} // namespace

void ZoString::AppendItem(ZoTextView text)
{
    if (!text.empty() && Overlaps(text))
        return AppendItem(ZoString(text));

    const ZoString head = Format(L"(%d:", text.size());
    const int start = GetLength();
    const int total = CheckLength(View().size() + head.View().size() + text.size() + 1);

    wchar_t* target = GetBuffer((total / kGrowthStep + 1) * kGrowthStep) + start;
    target = std::ranges::copy(head, target).out;
    target = std::ranges::copy(text, target).out;
    *target = L')';
    ReleaseBuffer(total);
}

void ZoString::AppendItemInt(int value)
{
    AppendItem(FromInt64(value));
}

std::optional<ZoString> ZoString::ReadItem(int& position) const
{
    if (position < 0 || position >= GetLength() || m_characters[position] != L'(')
        return std::nullopt;

    const int firstDigit = ++position;
    while (m_characters[position] >= L'0' && m_characters[position] <= L'9')
        ++position;
    if (m_characters[position] != L':')
        return std::nullopt;

    const int length = position > firstDigit ? ZoTextToInt(m_characters + firstDigit) : -1;
    ++position;
    if (length < 0 || length >= GetLength() - position || m_characters[position + length] != L')')
        return std::nullopt;

    ZoString item(m_characters + position, length);
    position += length + 1;
    return item;
}

int ZoString::ReadItemInt(int& position, int defaultValue) const
{
    const std::optional<ZoString> item = ReadItem(position);
    return item && !item->IsEmpty() ? ZoTextToInt(*item) : defaultValue;
}

ZoString ZoString::PopItem(ZoTextView defaultText)
{
    if (!IsItem(*this))
        return ZoString(defaultText);

    const int start = Find(L':') + 1;
    ZoString item = Mid(start, ZoTextToInt(m_characters + 1));
    DeleteEnds(start + item.GetLength() + 1, 0);
    return item;
}

bool ZoString::IsItem(ZoTextView text)
{
    if (!text.starts_with(L'('))
        return false;

    text.remove_prefix(1);
    const auto afterDigits = std::ranges::find_if_not(text, ZoStringGlobals::IsDigit);
    return afterDigits != text.begin() && afterDigits != text.end() && *afterDigits == L':';
}
