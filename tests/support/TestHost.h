#pragma once

#include "standin/IStandInControl.h"

#include <string>
#include <string_view>
#include <vector>

// The stand-in host as tests see it. Every test starts with a fresh one: empty private settings, every service present,
// scale 1, the real font, an empty log, and no dialog ever on the screen. Whatever a test switches ends with it.
namespace TestHost
{
inline constexpr int kFixedCharWidth = IStandInControl::kFixedCharWidth;
inline constexpr int kFixedLineHeight = IStandInControl::kFixedLineHeight;

struct LogLine
{
    std::wstring source;
    std::wstring text;
};

struct ShownMessageBox
{
    std::wstring text;
    std::wstring caption;
    std::wstring dontShowKey;
    // The labels, such as "Yes" and "No".
    std::vector<std::wstring> buttons;
    bool isQuestion = false;
};

// Makes the program a module of the host, as the plug-in is, for as long as it lives. Made once, in main.
class Session
{
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();
};

// Returns to the fresh state. Also loads the tools library again, if the test has unloaded it.
void Reset();

// For example Withhold(StandInService::Skin).
void Withhold(StandInService service);
void SetScale(double factor);
// From now on every character of the default font is kFixedCharWidth by kFixedLineHeight, times the scale.
void UseFixedWidthFont();
void AddTranslation(const wchar_t* text, const wchar_t* translation);
// Unloads the host's libraries and hides the installation, so that they cannot be loaded again before Reset.
void RemoveHostLibraries();

std::vector<LogLine> GetLog();
// Whether a line from the source contains the text.
bool HasLogged(std::wstring_view source, std::wstring_view text = {});

// Queues the answer to one box, such as IDYES. A box for which none is queued gets its cancel button.
void AnswerMessageBox(int buttonId, bool tickDontShowAgain = false);
std::vector<ShownMessageBox> GetMessageBoxes();
// Every text that a busy indicator or wait message has been given.
std::vector<std::wstring> GetBusyTexts();
// Cancels the open wait messages, as the user would. May be called from any thread.
void CancelWaitMessages();
// From now on busy notices, and boxes for which no answer is queued, really appear.
void ShowRealDialogs();
} // namespace TestHost
