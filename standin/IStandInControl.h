#pragma once

#include "core/Win32.h"

class IZoUIContext;
struct ZoMessageBoxInfo;

// The services that can be withheld, to see how a module copes with a host that lacks them.
enum class StandInService
{
    Skin,
    Translator,
    ProductInfo,
    Logger,
    StateImages,
    MainThreadMessages,
    DateParser,
    FocusTracker,
    Settings,
};

// Sees what the stand-in would show or log, and may act in the user's place. Called on any thread.
class IStandInObserver
{
public:
    virtual void OnLog(const wchar_t* /*source*/, const wchar_t* /*text*/) {}
    // The id of the button to press, or 0 to show the box. Setting dontShowChecked ticks its check box.
    virtual int OnMessageBox(ZoMessageBoxInfo& /*info*/) { return 0; }
    // Told of each new busy indicator or wait message, and of each change of its text. True keeps it off the screen.
    virtual bool OnBusyText(const wchar_t* /*text*/) { return false; }
    // Null leaves the text as it is.
    virtual const wchar_t* FindTranslation(const wchar_t* /*text*/) { return nullptr; }

protected:
    ~IStandInObserver() = default;
};

// Steers the stand-in host, for tests and for the host program. What is set lasts while the tools library is in use.
class IStandInControl
{
public:
    // With the fixed-width font, every character of the default font takes a cell of this size at scale 1.
    static constexpr int kFixedCharWidth = 8;
    static constexpr int kFixedLineHeight = 15;

    // The observer is not owned. Without one the log goes to the debugger.
    virtual void SetObserver(IStandInObserver* observer) = 0;
    // Switches to an empty settings store that belongs to this process and is deleted with it.
    virtual void UsePrivateSettings() = 0;
    virtual void SetServiceAvailable(StandInService service, bool available) = 0;
    // Both affect the fonts that are asked for from now on; the scale also redraws the skin.
    virtual void SetScaleFactor(double factor) = 0;
    virtual void SetFixedWidthFont(bool enabled) = 0;
    // Cancels the open wait messages as the user would.
    virtual void CancelWaitMessages() = 0;
    // Hands out another module's window services in place of its own, as a host whose user-interface context another
    // library makes; null goes back to its own. The context is not owned.
    virtual void SetUIContext(IZoUIContext* context) = 0;

protected:
    ~IStandInControl() = default;
};

// The tools library's one export beyond the host's. Null while that library is not loaded and initialised.
inline IStandInControl* FindStandInControl()
{
    const HMODULE tools = ::GetModuleHandleW(L"ZoTools.dll");
    const FARPROC entry = tools ? ::GetProcAddress(tools, "GetStandInControl") : nullptr;
    return entry ? reinterpret_cast<IStandInControl* (*)()>(reinterpret_cast<void (*)()>(entry))() : nullptr;
}
