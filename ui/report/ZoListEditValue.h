#pragma once

#include "core/containers/ZoArray.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"

// Whether the text is a list value of the version that we read. `position` receives where the reading stopped.
[[nodiscard]] bool IsListEditValue(const ZoString& text, int* position = nullptr);

// A list of names, each with a check state, and the one text that it travels as. That text is an item list:
// "ZoLD", the version, the flag, and then each name with its state, as in (4:ZoLD)(1:1)(1:1)(4:Rock)(1:1).
// Names are compared without regard to case.
class ZoListEditValue
{
public:
    // Any other state is kept as it is, and shown as unchecked.
    static constexpr int kUnchecked = 0;
    static constexpr int kChecked = 1;
    static constexpr int kMixed = 2;

    struct Entry
    {
        ZoString name;
        int state = kUnchecked;

        bool operator==(const Entry&) const = default;
    };

    // A text that is no list value leaves the value empty. A damaged one is read up to its last complete entry.
    bool Parse(const ZoString& text);
    [[nodiscard]] ZoString ToText() const;

    [[nodiscard]] const ZoArray<Entry>& GetEntries() const { return m_entries; }
    // Only the owner of the value knows what the flag means.
    [[nodiscard]] bool GetFlag() const { return m_flag; }

    // Of the first entry with that name, which is appended if there is none.
    void SetState(const ZoString& name, int state);
    // By position among the entries that have a name, which tells namesakes apart.
    void SetStateOfNamedEntry(int position, int state);

    // Appends the choices that have no entry, unchecked. Very long lists are left alone.
    void MergeChoices(const ZoStringArray& choices);
    // The choices, each with the state of the first entry of its name.
    [[nodiscard]] ZoArray<Entry> LookUpChoices(const ZoStringArray& choices) const;

private:
    ZoArray<Entry> m_entries;
    bool m_flag = true;
};
