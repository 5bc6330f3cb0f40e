#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/IMainThreadMessageManager.h"
#include "core/host/api/IZoDialogs.h"
#include "core/host/api/IZoFocusTracker.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoImageApp.h"
#include "core/host/api/IZoLogger.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/host/api/IZoScaling.h"
#include "core/host/api/IZoSkin.h"
#include "core/host/api/IZoSkinElement.h"
#include "core/host/api/IZoStateImages.h"
#include "core/host/api/IZoStringTools.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/IZoWindowMap.h"
#include "core/host/api/Palette.h"
#include "core/text/ZoFormatArg.h"

#include <memory>

// The short way to the host's services, which all stay the host's. A pointer is null when the service, or the whole
// tools library, is missing. A reference is to a service that the product cannot work without: when the host lacks it,
// the process ends at the first call, after a line in the log (or the debugger's output) that names the service.

// The tools interface when its library is loaded, else null; it never loads the library, as GetZoTools(true) does.
IZoTools* GetLoadedZoTools();

IZoStringTools* GetHostStringTools();
IZoLogger* GetHostLogger();
IZoStateImages* GetHostStateImages();
IZoDialogs& GetHostDialogs();
// Null also while the host has not started the service.
IMainThreadMessageManager* GetHostMainThreadMessages();

IZoMessagePump& GetHostMessagePump();
IZoFocusTracker* GetHostFocusTracker();
IZoWindowMap& GetHostWindowMap();
IZoScaling& GetHostScaling();

// Pixels at 96 DPI as pixels at the current DPI.
int ZoScale(int pixels);

// Black when the host has no product information.
COLORREF HostColor(Palette index, const wchar_t* context = nullptr);

// The current skin; none is created.
IZoSkin* GetHostSkin();
// The current skin's element, provided that it is valid.
IZoSkinElement* FindSkinElement(const wchar_t* section, const wchar_t* name, bool inherit = true);

// These load the image library on first use. It is required: nothing can be drawn without it.
IZoImageApp& GetHostImageApp();
IZoFontFactory& GetHostFontFactory();
// An image without pixels.
ZoBoundaryPtr<IZoImage> CreateHostImage();
// A transparent image, or null when one of that size cannot be made.
ZoBoundaryPtr<IZoImage> CreateHostImage(ZoSize size);

// Writes one line to the host's log, if there is one. The source is the class and operation, as "ZoThread::Stop".
template <typename... Args>
void ZoLog(const wchar_t* source, const wchar_t* format, const Args&... args)
{
    if (IZoLogger* logger = GetHostLogger())
    {
        const ZoFormatArgList<kLogArgumentCount> list(args...);
        logger->Log(kLogLevelNormal, source, format, list.GetCells(), list.GetCount());
    }
}
