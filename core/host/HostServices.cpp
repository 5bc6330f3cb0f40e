#include "core/host/HostServices.h"

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoProductInfo.h"
#include "core/host/api/IZoUIContext.h"
#include "core/text/ZoString.h"

namespace
{
template <typename Service>
Service* FindService(Service* (IZoTools::*getter)(bool), bool create)
{
    IZoTools* tools = GetLoadedZoTools();
    return tools ? (tools->*getter)(create) : nullptr;
}

// What a process ended by a fast failure exits with.
constexpr UINT kFailFastStatus = 0xC0000602;

// Ends the process when a service that the product cannot work without is missing: going on would read through a
// null reference. The line goes to the host's log when there is one, and to the debugger's output in any case.
[[noreturn]] void EndForMissingService(const wchar_t* service)
{
    const ZoString line = ZoString::Format(L"The host's %s is missing; the program cannot go on without it", service);
    ZoLog(L"HostServices", L"%s", line);
    ::OutputDebugStringW((line + L"\n").c_str());
    ::RaiseFailFastException(nullptr, nullptr, 0);
    // Not reached: the system ends the process above. This only tells the compiler so.
    ::TerminateProcess(::GetCurrentProcess(), kFailFastStatus);
    __builtin_unreachable();
}

template <typename Service>
Service& Required(Service* service, const wchar_t* name)
{
    if (service == nullptr) [[unlikely]]
        EndForMissingService(name);
    return *service;
}

IZoUIContext* FindUIContext()
{
    return FindService(&IZoTools::GetUIContext, /*create=*/true);
}

IZoUIContext& UIContext()
{
    return Required(FindUIContext(), L"user-interface context");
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
    return Required(FindService(&IZoTools::GetDialogs, /*create=*/true), L"dialogs service");
}

IMainThreadMessageManager* GetHostMainThreadMessages()
{
    return FindService(&IZoTools::GetMainThreadMessageManager, /*create=*/false);
}

IZoMessagePump& GetHostMessagePump()
{
    return Required(UIContext().GetMessagePump(/*create=*/true), L"message pump");
}

IZoFocusTracker* GetHostFocusTracker()
{
    IZoUIContext* context = FindUIContext();
    return context ? context->GetFocusTracker(/*create=*/true) : nullptr;
}

IZoWindowMap& GetHostWindowMap()
{
    return Required(UIContext().GetWindowMap(/*create=*/true), L"window map");
}

IZoScaling& GetHostScaling()
{
    return Required(UIContext().GetScaling(/*create=*/true), L"scaling service");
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
    return Required(ZoProductDLLs::GetImageApp(), L"image library");
}

IZoFontFactory& GetHostFontFactory()
{
    return Required(GetHostImageApp().GetFontFactory(), L"font factory");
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
