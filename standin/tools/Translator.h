#pragma once

#include "core/host/api/IZoDllString.h"
#include "core/host/api/IZoTranslator.h"
#include "standin/tools/ObserverLink.h"

// The stand-in speaks English, so it knows only the translations that its observer supplies.
class Translator final : public IZoTranslator
{
public:
    explicit Translator(const ObserverLink& observer) : m_observer(observer) {}

    void Translate(IZoDllString& text) override
    {
        if (const wchar_t* translation = m_observer->FindTranslation(text.GetString()))
            text.SetString(translation, -1);
    }

    ZoBstr* GetLanguageName(ZoBstr* result) const override { return ZoReturn(result, L"English"); }
    using IZoTranslator::GetLanguageName;

private:
    const ObserverLink& m_observer;
};
