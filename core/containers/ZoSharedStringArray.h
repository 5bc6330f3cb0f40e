#pragma once

#include "core/containers/ZoStringArray.h"

#include <memory>
#include <utility>

// An array of strings that no one can change, shared by its copies: a copy costs one count, however many strings it
// holds. A list that changes is replaced instead, so that whoever holds the old one, on any thread, reads it on
// unchanged, and lets go of it with one count too.
class ZoSharedStringArray
{
public:
    ZoSharedStringArray() = default;
    explicit ZoSharedStringArray(ZoStringArray strings)
        : m_strings(std::make_shared<const ZoStringArray>(std::move(strings)))
    {
    }

    [[nodiscard]] const ZoStringArray& Get() const { return m_strings ? *m_strings : Empty(); }
    [[nodiscard]] int GetCount() const { return Get().GetCount(); }
    [[nodiscard]] bool IsEmpty() const { return Get().IsEmpty(); }
    [[nodiscard]] const ZoString& operator[](int index) const { return Get()[index]; }
    [[nodiscard]] const ZoString* begin() const { return Get().begin(); }
    [[nodiscard]] const ZoString* end() const { return Get().end(); }

private:
    static const ZoStringArray& Empty()
    {
        static const ZoStringArray s_empty;
        return s_empty;
    }

    std::shared_ptr<const ZoStringArray> m_strings;
};
