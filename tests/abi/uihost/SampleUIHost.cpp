// A host built as the real one is, by another compiler and in Microsoft's x64 C++ ABI, without a run-time, whose
// user-interface context and image library are its own: the focus tracker raises the window events with their weak
// pointer by value, and the font factory takes its descriptor by value. It opens the plug-in's configure dialog twice
// and works it as a user would, with Tab, clicks and typing, ending it once with OK and once with Cancel:
//
//     SampleUIHost FIRST-SERVER SECOND-SERVER
//
// stores FIRST-SERVER, types SECOND-SERVER into the dialog and keeps it with OK, then types FIRST-SERVER and leaves
// with Cancel. It writes to standard output what crossed the boundary on the way, a line at a time, and answers 0
// once it has got to the end.

#include "core/ZoBoundary.h"
#include "core/host/api/IZoSettingsKey.h"
#include "core/host/api/IZoTools.h"
#include "plugin/api/GallerionProperty.h"
#include "plugin/api/IGallerionHost.h"
#include "plugin/api/IGallerionPlugin.h"
#include "standin/IStandInControl.h"
#include "tests/abi/runtime/ConsoleLine.h"
#include "tests/abi/runtime/WideText.h"
#include "tests/abi/uihost/ArgumentStacks.h"
#include "tests/abi/uihost/HostString.h"
#include "tests/abi/uihost/SampleImageLedger.h"
#include "tests/abi/uihost/SampleUIContext.h"

namespace
{
enum class ExitCode : UINT
{
    ReachedTheEnd = 0,
    Failed = 1,
    Usage = 2,
    Stuck = 3,
};

template <typename Function>
Function* GetExport(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name))) : nullptr;
}

// Made when the host starts, since a module without a run-time runs no constructors of its own statics.
SampleUIContext* g_context = nullptr;

// Returns once the display has dealt with all the input sent to it. Reading a pixel takes a round trip, but on another
// connection than the windows', so only the second one is sure to come after their requests.
void WaitForDisplay()
{
    const HDC screen = ::GetDC(nullptr);
    ::GetPixel(screen, 0, 0);
    ::GetPixel(screen, 0, 0);
    ::ReleaseDC(nullptr, screen);
}

void SendKey(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

void Press(WORD key)
{
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
}

void PressWithControl(WORD key)
{
    SendKey(VK_CONTROL, 0);
    Press(key);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

void Type(const wchar_t* text)
{
    for (; *text; ++text)
    {
        INPUT input[2] = {};
        for (INPUT& stroke : input)
        {
            stroke.type = INPUT_KEYBOARD;
            stroke.ki.wScan = *text;
            stroke.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, input, sizeof(INPUT));
    }
}

// A click well apart from the one before, so that it never counts as its second.
void ClickAt(const POINT& screen)
{
    ::Sleep(::GetDoubleClickTime() + 1);
    ::SetCursorPos(screen.x, screen.y);
    WaitForDisplay();
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, input, sizeof(INPUT));
}

bool IsSameName(const char* name, const char* other)
{
    while (*name && *name == *other)
        ++name, ++other;
    return *name == *other;
}

HWND FindDialog()
{
    const HWND dialog = ::FindWindowW(L"Quorvane Popup Class", L"Configure Lighting");
    return ::IsWindowVisible(dialog) ? dialog : nullptr;
}

// The controls of the open dialog, as Tab brings the focus to them.
class DialogControls
{
public:
    enum class Control
    {
        Address,
        HideAllBox,
        OK,
        Cancel,
    };

    static constexpr int kCount = 4;

    void Clear()
    {
        for (ZoWndPtr& control : m_controls)
            control.Reset();
    }

    // Files the control that has the focus by what it is.
    void NoteFocus()
    {
        const ZoWndPtr focus = g_context->GetTracker().GetFocus(/*includeWindowless=*/true);
        if (!focus.IsAlive())
            return;
        if (IsSameName(focus->GetClassName(), "ZoEditCtrl"))
            m_controls[static_cast<int>(Control::Address)] = focus;
        else if (IsSameName(focus->GetClassName(), "ZoCheckbox"))
            m_controls[static_cast<int>(Control::HideAllBox)] = focus;
        else if (IsSameName(focus->GetClassName(), "ZoButton"))
        {
            const ZoString text = focus->GetText();
            const Control button = IsSameText(text.c_str(), L"OK") ? Control::OK : Control::Cancel;
            m_controls[static_cast<int>(button)] = focus;
        }
    }

    // The middle of the control, on the screen; false when the control has not been seen.
    bool GetCenter(Control control, POINT& center) const
    {
        const ZoWndPtr& window = m_controls[static_cast<int>(control)];
        if (!window.IsAlive())
            return false;
        RECT rect{};
        window->GetWindowRect(rect);
        center = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        return true;
    }

private:
    ZoWndPtr m_controls[kCount];
};

// Works the dialog a step at a time, each once the queue has been quiet, so that it sees what the last one did.
class DialogScript final : public IIdleTask
{
public:
    enum class Ending
    {
        OK,
        Cancel,
    };

    DialogScript(Ending ending, const wchar_t* address) : m_ending(ending), m_address(address) {}

    void OnIdle() override
    {
        if (!FindDialog())
            return;
        if (Perform(m_step))
        {
            ++m_step;
            m_quietSpells = 0;
            WaitForDisplay();
            return;
        }
        // Some 20 s of quiet in which the step could not be taken.
        constexpr int kPatience = 300;
        if (++m_quietSpells > kPatience)
        {
            ConsoleLine() << "stuck at step " << m_step;
            ::ExitProcess(static_cast<UINT>(ExitCode::Stuck));
        }
    }

    void End() { m_controls.Clear(); }
    // Every step has been taken.
    [[nodiscard]] bool IsDone() const { return m_step == kTabs + kLastStep + 1; }

private:
    static constexpr int kTabs = DialogControls::kCount;
    // The steps after the tabs.
    static constexpr int kLastStep = 6;

    // False while the step cannot be taken yet.
    bool Perform(int step)
    {
        // Tab round all the controls first, to learn where they are.
        if (step < kTabs)
        {
            m_controls.NoteFocus();
            Press(VK_TAB);
            return true;
        }
        switch (step - kTabs)
        {
        case 0:
            m_controls.NoteFocus();
            return Click(DialogControls::Control::Address);
        case 1:
            PressWithControl('A');
            return true;
        case 2:
            Type(m_address);
            return true;
        case 3:
            // Enter ends the editing, which checks the server.
            Press(VK_RETURN);
            return true;
        case 4:
            Press(VK_TAB);
            return true;
        case 5:
            // A check box that the skin does not draw has no area to click, but it takes the space bar.
            Press(VK_SPACE);
            return true;
        case 6:
            return Click(m_ending == Ending::OK ? DialogControls::Control::OK : DialogControls::Control::Cancel);
        default:
            return false;
        }
    }

    bool Click(DialogControls::Control control)
    {
        POINT center{};
        if (!m_controls.GetCenter(control, center))
            return false;
        ClickAt(center);
        return true;
    }

    Ending m_ending;
    const wchar_t* m_address;
    DialogControls m_controls;
    int m_step = 0;
    int m_quietSpells = 0;
};

class SampleGallerionHost final : public IGallerionHost
{
public:
    // The configure dialog shows no list.
    IGallerionScreenObjectList* CreateScreenObjectList(int) override { return nullptr; }
};

// The host's own hold on its libraries, which it shares with the plug-in: the tools steered to hand out this host's
// window services, and its image library.
class HostLibraries
{
public:
    HostLibraries() : m_tools(::LoadLibraryW(L"ZoTools.dll")), m_image(::LoadLibraryW(L"ZoImage.dll"))
    {
        const auto getTools = GetExport<IZoTools*(int)>(m_tools, "GetZoToolsDLL");
        m_toolsInterface = getTools ? getTools(kZoToolsVersion) : nullptr;
        if (!m_toolsInterface)
            return;
        m_toolsInterface->Initialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
        if (IStandInControl* const control = FindStandInControl())
        {
            control->UsePrivateSettings();
            // The stand-in's skin draws into its own images only.
            control->SetServiceAvailable(StandInService::Skin, false);
            control->SetServiceAvailable(StandInService::StateImages, false);
            control->SetUIContext(g_context);
            m_steered = true;
        }
    }

    HostLibraries(const HostLibraries&) = delete;
    HostLibraries& operator=(const HostLibraries&) = delete;

    ~HostLibraries()
    {
        if (IStandInControl* const control = m_steered ? FindStandInControl() : nullptr)
            control->SetUIContext(nullptr);
        if (m_toolsInterface)
            m_toolsInterface->Uninitialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
        if (m_image)
            ::FreeLibrary(m_image);
        if (m_tools)
            ::FreeLibrary(m_tools);
    }

    [[nodiscard]] bool IsReady() const
    {
        return m_steered && GetExport<void(SampleImageLedger*)>(m_image, "CloseSampleImageLedger");
    }

    bool SelectServer(const wchar_t* url)
    {
        const ZoBoundaryPtr<IZoSettingsKey> key(
            m_toolsInterface->OpenSettingsKey(L"Properties", ZoSettingsScope::User));
        return key && key->WriteString(L"LastSelectedAmbrelServer", url);
    }

    // What the dialog has stored: the server, and whether the entries that switch all lights are hidden.
    void PrintStoredSettings(const char* when) const
    {
        const ZoBoundaryPtr<IZoSettingsKey> properties(
            m_toolsInterface->OpenSettingsKey(L"Properties", ZoSettingsScope::User));
        const ZoBoundaryPtr<IZoSettingsKey> plugin(
            m_toolsInterface->OpenSettingsKey(L"Plugins\\Gallerion\\Lighting", ZoSettingsScope::User));
        const ZoBstr server = properties ? properties->ReadString(L"LastSelectedAmbrelServer", L"") : ZoBstr();
        const std::uint32_t hideAll = plugin ? plugin->ReadInt(L"Hide All On and Off", 0) : 0;
        ConsoleLine() << "stored after " << when << ": " << server.c_str() << ", hide all "
                      << static_cast<int>(hideAll);
    }

    SampleImageLedger CloseImageLedger() const
    {
        SampleImageLedger ledger;
        GetExport<void(SampleImageLedger*)>(m_image, "CloseSampleImageLedger")(&ledger);
        return ledger;
    }

private:
    HMODULE m_tools;
    HMODULE m_image;
    IZoTools* m_toolsInterface = nullptr;
    bool m_steered = false;
};

void Configure(IGallerionPlugin& plugin, const HostLibraries& libraries, DialogScript::Ending ending,
               const wchar_t* address)
{
    DialogScript script(ending, address);
    g_context->GetPump().SetIdleTask(&script);
    const bool result = plugin.SetProperty(GallerionProperty::kConfigure, L"");
    g_context->GetPump().SetIdleTask(nullptr);
    script.End();
    const char* const name = ending == DialogScript::Ending::OK ? "OK" : "Cancel";
    ConsoleLine() << "configure " << name << ": " << result << ", every step taken " << script.IsDone();
    libraries.PrintStoredSettings(name);
}

// Once the plug-in has ended, and with it every window.
void PrintLedgers(const HostLibraries& libraries)
{
    g_context->GetTracker().Clear();
    ArgumentStacks& stacks = GetArgumentStacks();
    ConsoleLine() << "focus events raised " << (stacks.GetCallCount() > 0) << ", pointers left registered "
                  << stacks.GetLeftRegistered();
    stacks.End();

    const SampleImageLedger ledger = libraries.CloseImageLedger();
    ConsoleLine() << "images made " << (ledger.imagesMade > 0) << ", not ended "
                  << ledger.imagesMade - ledger.imagesEnded;
    ConsoleLine() << "fonts made " << (ledger.fontsMade > 0) << ", not ended " << ledger.fontsMade - ledger.fontsEnded;
    ConsoleLine() << "string blocks made " << (ledger.blocksMade > 0) << ", not released "
                  << ledger.blocksMade - ledger.blocksReleased << ", released again " << ledger.blocksReleasedAgain
                  << ", unknown " << ledger.blocksUnknown;
}

ExitCode RunPlugin(const HostLibraries& libraries, const wchar_t* secondServer, const wchar_t* firstServer)
{
    SampleGallerionHost host;
    const HMODULE library = ::LoadLibraryW(L"gal_lights.dll");
    const auto create = GetExport<GetGallerionPluginFunction>(library, "GetGallerionPlugin");
    ZoBoundaryPtr<IGallerionPlugin> plugin(create ? create(0, &host) : nullptr);
    if (!plugin)
    {
        ConsoleLine() << "failed: gal_lights.dll has no plug-in";
        if (library)
            ::FreeLibrary(library);
        return ExitCode::Failed;
    }

    Configure(*plugin, libraries, DialogScript::Ending::OK, secondServer);
    Configure(*plugin, libraries, DialogScript::Ending::Cancel, firstServer);
    plugin.reset();
    // The string blocks go back to the product's manager, which goes with the library.
    PrintLedgers(libraries);
    ::FreeLibrary(library);
    ConsoleLine() << "unloaded " << (::GetModuleHandleW(L"gal_lights.dll") == nullptr);
    return ExitCode::ReachedTheEnd;
}

ExitCode Run(const wchar_t* firstServer, const wchar_t* secondServer)
{
    // The libraries go last: the plug-in uses them until it is unloaded.
    HostLibraries libraries;
    if (!libraries.IsReady() || !libraries.SelectServer(firstServer))
    {
        ConsoleLine() << "failed: the host's libraries cannot be set up";
        return ExitCode::Failed;
    }
    return RunPlugin(libraries, secondServer, firstServer);
}
} // namespace

extern "C" void SampleUIHostMain()
{
    int count = 0;
    wchar_t** const arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    ExitCode status = ExitCode::Usage;
    g_context = new SampleUIContext;
    if (arguments && count == 3)
        status = Run(arguments[1], arguments[2]);
    else
        ConsoleLine() << "usage: SampleUIHost FIRST-SERVER SECOND-SERVER";
    ::LocalFree(arguments);
    ::ExitProcess(static_cast<UINT>(status));
}
