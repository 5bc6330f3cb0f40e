#include "core/host/HostServices.h"

#include "core/ZoBoundary.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoProductInfo.h"
#include "core/host/api/IZoUIContext.h"

#include <cassert>

namespace
{
template <typename Service>
Service* FindService(Service* (IZoTools::*getter)(bool), bool create)
{
    IZoTools* tools = GetLoadedZoTools();
    return tools ? (tools->*getter)(create) : nullptr;
}

template <typename Service>
Service& Required(Service* service)
{
    assert(service && "the host's libraries are not loaded");
    return *service;
}

IZoUIContext* FindUIContext()
{
    return FindService(&IZoTools::GetUIContext, /*create=*/true);
}
} // namespace

IZoTools* GetLoadedZoTools()
{
    return ZoProductDLLs::GetTools();
}

IZoStringTools* GetHostStringTools()
{
    return FindService(&IZoTools::GetStringTools, /*create=*/true);
}

IZoLogger* GetHostLogger()
{
    return FindService(&IZoTools::GetLogger, /*create=*/false);
}

IZoStateImages* GetHostStateImages()
{
    return FindService(&IZoTools::GetStateImages, /*create=*/true);
}

IZoDialogs& GetHostDialogs()
{
    return Required(FindService(&IZoTools::GetDialogs, /*create=*/true));
}

IMainThreadMessageManager* GetHostMainThreadMessages()
{
    return FindService(&IZoTools::GetMainThreadMessageManager, /*create=*/false);
}

IZoMessagePump& GetHostMessagePump()
{
    return Required(Required(FindUIContext()).GetMessagePump(/*create=*/true));
}

IZoFocusTracker* GetHostFocusTracker()
{
    IZoUIContext* context = FindUIContext();
    return context ? context->GetFocusTracker(/*create=*/true) : nullptr;
}

IZoWindowMap& GetHostWindowMap()
{
    return Required(Required(FindUIContext()).GetWindowMap(/*create=*/true));
}

IZoScaling& GetHostScaling()
{
    return Required(Required(FindUIContext()).GetScaling(/*create=*/true));
}

int ZoScale(int pixels)
{
    return GetHostScaling().Scale(pixels);
}

COLORREF HostColor(Palette index, const wchar_t* context)
{
    const IZoProductInfo* info = FindService(&IZoTools::GetProductInfo, /*create=*/false);
    return info ? info->GetColor(index, context) : 0;
}

IZoSkin* GetHostSkin()
{
    return FindService(&IZoTools::GetSkin, /*create=*/false);
}

IZoSkinElement* FindSkinElement(const wchar_t* section, const wchar_t* name, bool inherit)
{
    IZoSkin* skin = GetHostSkin();
    IZoSkinElement* element = skin ? skin->GetElement(section, name, inherit) : nullptr;
    return element && element->IsValid() ? element : nullptr;
}

IZoImageApp& GetHostImageApp()
{
    return Required(ZoProductDLLs::GetImageApp());
}

IZoFontFactory& GetHostFontFactory()
{
    return Required(GetHostImageApp().GetFontFactory());
}

ZoBoundaryPtr<IZoImage> CreateHostImage()
{
    return ZoBoundaryPtr<IZoImage>(GetHostImageApp().CreateImage());
}

ZoBoundaryPtr<IZoImage> CreateHostImage(ZoSize size)
{
    ZoBoundaryPtr<IZoImage> image = CreateHostImage();
    if (!image || !image->Create(size.Width(), size.Height()))
        return nullptr;
    return image;
}
