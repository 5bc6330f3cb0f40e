#include "core/host/ZoTranslate.h"

#include "core/host/ZoDllString.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/IZoTranslator.h"

ZoString ZoTranslate(const ZoString& text)
{
    IZoTools* tools = ZoProductDLLs::GetTools();
    IZoTranslator* translator = tools && !text.IsEmpty() ? tools->GetTranslator(/*create=*/true) : nullptr;

    ZoString translation = text;
    if (translator)
    {
        ZoDllString lent(translation);
        translator->Translate(lent);
    }
    return translation;
}

ZoString GetMatchCountText(int count)
{
    return ZoString::Format(L"%d %s", count, ZoTranslate(count == 1 ? L"match" : L"matches"));
}
