#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/ZoBstr.h"

class IZoDllString;

// Translates the texts of the user interface into the user's language. Owned by the host.
class IZoTranslator
{
public:
    // Replaces the text in place; one without a translation stays as it is.
    virtual void Translate(IZoDllString& text) = 0;
    // The English name of the language, as it is used for folders.
    virtual ZoBstr* GetLanguageName(ZoBstr* result) const = 0;
    [[nodiscard]] ZoBstr GetLanguageName() const
    {
        return ZoCallReturning<ZoBstr>([&](ZoBstr* result) { return GetLanguageName(result); });
    }

protected:
    ~IZoTranslator() = default;
};
