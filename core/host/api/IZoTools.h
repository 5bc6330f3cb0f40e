#pragma once

#include "core/Win32.h"

#include <cstdint>

class IMainThreadMessageManager;
class IZoDateParser;
class IZoDecompressorFactory;
class IZoDialogs;
class IZoLogger;
class IZoPathChecker;
class IZoProductInfo;
class IZoSettingsKey;
class IZoSkin;
class IZoStateImages;
class IZoStringTools;
class IZoTranslator;
class IZoUIContext;
struct ZoPopupWindowList;

// The host keeps two separate settings stores.
enum class ZoSettingsScope : std::uint8_t
{
    User = 0,
    Registration = 1,
};

// The root interface of the host's tools library. The services that it hands out belong to the host, except where an
// operation says that the caller owns the result. With `create` false a getter answers only a service that exists.
class IZoTools
{
public:
    // `module` is the library that starts or stops using the tools.
    virtual void Initialize(bool standalone, HINSTANCE module) = 0;
    virtual void Uninitialize(bool standalone, HINSTANCE module) = 0;
    virtual void OnExitInstance(HINSTANCE module) = 0;
    virtual void FinishStartup(bool standalone) = 0;
    virtual void OnInstallPathChanged() = 0;

    // Never null.
    virtual IZoStringTools* GetStringTools(bool create) = 0;
    // Null leaves texts untranslated.
    virtual IZoTranslator* GetTranslator(bool create) = 0;
    // Null means that controls draw with palette colours.
    virtual IZoSkin* GetSkin(bool create) = 0;
    virtual IZoProductInfo* GetProductInfo(bool create) = 0;
    virtual IZoLogger* GetLogger(bool create) = 0;
    // Never null.
    virtual IZoDialogs* GetDialogs(bool create) = 0;
    virtual IZoStateImages* GetStateImages(bool create) = 0;
    virtual IMainThreadMessageManager* GetMainThreadMessageManager(bool create) = 0;
    virtual IZoDateParser* GetDateParser(bool create) = 0;
    // Never null.
    virtual IZoPathChecker* GetPathChecker(bool create) = 0;
    // Never null.
    virtual IZoUIContext* GetUIContext(bool create) = 0;

    // Opens or creates a key inside the host's own branch. The caller owns the result, which may be null.
    [[nodiscard]] virtual IZoSettingsKey* OpenSettingsKey(const wchar_t* path, ZoSettingsScope scope,
                                                          int flags = 0) = 0;
    // The caller owns the result.
    [[nodiscard]] virtual IZoDecompressorFactory* CreateDecompressorFactory() = 0;

    // The open popups of the process. A popup removes itself from the list when it is destroyed.
    virtual ZoPopupWindowList& GetPopupWindowList() = 0;
    virtual void AddPopupWindow(HWND window) = 0;

protected:
    ~IZoTools() = default;
};

// The tools library's export "GetZoToolsDLL", and the interface version that it is asked for.
using GetZoToolsDLLProc = IZoTools* (*)(int version);
inline constexpr int kZoToolsVersion = 200048;
