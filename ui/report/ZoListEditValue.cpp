#include "ui/report/ZoListEditValue.h"

#include "core/containers/ZoStringMap.h"
#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr wchar_t kMagic[] = L"ZoLD";
constexpr int kVersion = 1;
// For the choices and for the entries alike.
constexpr int kMaxMergedCount = 1000;

ZoStringMap<int> MapFirstStates(const ZoArray<ZoListEditValue::Entry>& entries)
{
    ZoStringMap<int> states;
    for (const ZoListEditValue::Entry& entry : entries)
    {
        if (!states.Contains(entry.name))
            states.SetAt(entry.name, entry.state);
    }
    return states;
}
} // namespace

bool IsListEditValue(const ZoString& text, int* position)
{
    int next = 0;
    const bool isValue =
        ZoString::IsItem(text) && text.ReadItem(next) == kMagic && text.ReadItemInt(next, 0) == kVersion;
    if (position)
        *position = next;
    return isValue;
}

bool ZoListEditValue::Parse(const ZoString& text)
{
    *this = {};
    int position = 0;
    if (!IsListEditValue(text, &position))
        return false;

    const std::optional<ZoString> flag = text.ReadItem(position);
    if (!flag)
        return true;
    m_flag = flag->IsEmpty() || ZoTextToInt(*flag) != 0;

    while (const std::optional<ZoString> name = text.ReadItem(position))
    {
        const std::optional<ZoString> state = text.ReadItem(position);
        if (!state)
            break;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition tests it, which the check misses.
        m_entries.Add({*name, ZoTextToInt(*state)});
    }
    return true;
}

ZoString ZoListEditValue::ToText() const
{
    ZoString text;
    text.AppendItem(kMagic);
    text.AppendItemInt(kVersion);
    text.AppendItemInt(m_flag ? 1 : 0);
    for (const Entry& entry : m_entries)
    {
        text.AppendItem(entry.name);
        text.AppendItemInt(entry.state);
    }
    return text;
}

void ZoListEditValue::SetState(const ZoString& name, int state)
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.name.EqualsNoCase(name); });
    if (found != m_entries.end())
        found->state = state;
    else
        m_entries.Add({name, state});
}

void ZoListEditValue::SetStateOfNamedEntry(int position, int state)
{
    for (Entry& entry : m_entries)
    {
        if (!entry.name.IsEmpty() && position-- == 0)
            entry.state = state;
    }
}

void ZoListEditValue::MergeChoices(const ZoStringArray& choices)
{
    if (choices.GetCount() > kMaxMergedCount || m_entries.GetCount() > kMaxMergedCount)
        return;

    ZoStringMap<int> states = MapFirstStates(m_entries);
    for (const ZoString& choice : choices)
    {
        if (states.Contains(choice))
            continue;
        states.SetAt(choice, kUnchecked);
        m_entries.Add({choice, kUnchecked});
    }
}

ZoArray<ZoListEditValue::Entry> ZoListEditValue::LookUpChoices(const ZoStringArray& choices) const
{
    const ZoStringMap<int> states = MapFirstStates(m_entries);
    ZoArray<Entry> result;
    for (const ZoString& choice : choices)
    {
        const int* state = states.Lookup(choice);
        result.Add({choice, state ? *state : kUnchecked});
    }
    return result;
}
