#pragma once

#include "core/ZoPropertyMap.h"
#include "core/containers/ZoStringArray.h"

// The query part of a URL as decoded pairs: the keys in their order of appearance, and a map of their values.
// A repeated key is listed each time but keeps only its last value, and a key without '=' has the value "1".
class ZoURLQuery
{
public:
    // Replaces the contents by the pairs behind the URL's last '?'.
    void Parse(const ZoString& url);
    // The pairs as query text, without a '?'.
    [[nodiscard]] ZoString GetText() const;

    [[nodiscard]] const ZoStringArray& GetKeys() const { return m_keys; }
    [[nodiscard]] const ZoPropertyMap& GetValues() const { return m_values; }

private:
    ZoStringArray m_keys;
    ZoPropertyMap m_values;
};
