#include "tests/support/TestHost.h"

#include "core/ZoDllApp.h"
#include "core/host/HostServices.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/ZoMessageBoxInfo.h"
#include "core/system/ZoProcessInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace
{
struct ScriptedAnswer
{
    int buttonId;
    bool tickDontShowAgain;
};

// What one test has scripted and caused.
struct Record
{
    std::vector<TestHost::LogLine> log;
    std::vector<TestHost::ShownMessageBox> messageBoxes;
    std::vector<std::wstring> busyTexts;
    std::deque<ScriptedAnswer> answers;
    std::map<std::wstring, std::wstring> translations;
    std::vector<StandInService> withheld;
    bool showRealDialogs = false;
};

class Recorder final : public IStandInObserver
{
public:
    // Runs the action on the record, under the lock.
    template <typename Action>
    auto With(Action action)
    {
        const std::lock_guard lock(m_mutex);
        return action(m_record);
    }

    void OnLog(const wchar_t* source, const wchar_t* text) override
    {
        With([&](Record& record) { record.log.push_back({source, text}); });
    }

    int OnMessageBox(ZoMessageBoxInfo& info) override
    {
        TestHost::ShownMessageBox box{
            info.text.c_str(), info.caption.c_str(), info.dontShowKey.c_str(), {}, info.isQuestion};
        for (int index = 0; index < info.buttonCount; ++index)
            box.buttons.push_back(info.buttonTexts[index].c_str());

        return With([&](Record& record) {
            record.messageBoxes.push_back(box);
            if (record.answers.empty())
                return record.showRealDialogs ? 0 : GetHostDialogs().GetMessageBoxAnswer(info.cancelButtonText.c_str());
            const ScriptedAnswer answer = record.answers.front();
            record.answers.pop_front();
            info.dontShowChecked = answer.tickDontShowAgain;
            return answer.buttonId;
        });
    }

    bool OnBusyText(const wchar_t* text) override
    {
        return With([&](Record& record) {
            record.busyTexts.push_back(text);
            return !record.showRealDialogs;
        });
    }

    const wchar_t* FindTranslation(const wchar_t* text) override
    {
        return With([&](Record& record) {
            const auto found = record.translations.find(text);
            return found != record.translations.end() ? found->second.c_str() : nullptr;
        });
    }

private:
    std::mutex m_mutex;
    Record m_record;
};

struct Host
{
    Recorder recorder;
    ZoDllApp app;
};

std::optional<Host> g_host;

IStandInControl& GetControl()
{
    IStandInControl* control = FindStandInControl();
    if (!control)
    {
        std::fputs("The stand-in's ZoTools.dll is not loaded; it belongs beside the program.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return *control;
}

// Loads quietly first, because a failure in LoadZoTools would wait for ever in a message box.
void LoadTools()
{
    ZoProcessInfo::Get().FindInstallPath();
    ZoProductDLLs::LoadToolsDLL();
    GetControl().SetObserver(&g_host->recorder);
}
} // namespace

TestHost::Session::Session()
{
    g_host.emplace();
    LoadTools();
    g_host->app.DllMain(::GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH, nullptr);
    Reset();
}

TestHost::Session::~Session()
{
    // A module that a test has left loaded may still write to the log.
    if (IStandInControl* control = FindStandInControl())
        control->SetObserver(nullptr);
    g_host->app.DllMain(::GetModuleHandleW(nullptr), DLL_PROCESS_DETACH, nullptr);
    g_host.reset();
}

void TestHost::Reset()
{
    LoadTools();
    IStandInControl& control = GetControl();
    const Record last = g_host->recorder.With([](Record& record) { return std::exchange(record, {}); });
    for (const StandInService service : last.withheld)
        control.SetServiceAvailable(service, /*available=*/true);
    control.UsePrivateSettings();
    control.SetScaleFactor(1.0);
    control.SetFixedWidthFont(/*enabled=*/false);
    LoadZoTools({});

    // The pump passes a quit on to outer loops, and here there is none to end.
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TestHost::Withhold(StandInService service)
{
    g_host->recorder.With([&](Record& record) { record.withheld.push_back(service); });
    GetControl().SetServiceAvailable(service, /*available=*/false);
}

void TestHost::SetScale(double factor)
{
    GetControl().SetScaleFactor(factor);
}

void TestHost::UseFixedWidthFont()
{
    GetControl().SetFixedWidthFont(/*enabled=*/true);
}

void TestHost::AddTranslation(const wchar_t* text, const wchar_t* translation)
{
    g_host->recorder.With([&](Record& record) { record.translations[text] = translation; });
}

void TestHost::RemoveHostLibraries()
{
    ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools);
    ZoProcessInfo::Get().SetInstallPath(L"C:\\No such installation\\", {.allFolders = true});
}

std::vector<TestHost::LogLine> TestHost::GetLog()
{
    return g_host->recorder.With([](Record& record) { return record.log; });
}

bool TestHost::HasLogged(std::wstring_view source, std::wstring_view text)
{
    return std::ranges::any_of(GetLog(), [&](const LogLine& line) {
        return line.source == source && line.text.find(text) != std::wstring::npos;
    });
}

void TestHost::AnswerMessageBox(int buttonId, bool tickDontShowAgain)
{
    g_host->recorder.With([&](Record& record) { record.answers.push_back({buttonId, tickDontShowAgain}); });
}

std::vector<TestHost::ShownMessageBox> TestHost::GetMessageBoxes()
{
    return g_host->recorder.With([](Record& record) { return record.messageBoxes; });
}

std::vector<std::wstring> TestHost::GetBusyTexts()
{
    return g_host->recorder.With([](Record& record) { return record.busyTexts; });
}

void TestHost::CancelWaitMessages()
{
    GetControl().CancelWaitMessages();
}

void TestHost::ShowRealDialogs()
{
    g_host->recorder.With([](Record& record) { record.showRealDialogs = true; });
}
