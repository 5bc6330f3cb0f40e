#include "standin/tools/Dialogs.h"

#include "core/ZoBoundary.h"
#include "core/host/api/ZoMessageBoxInfo.h"
#include "standin/tools/MessageBoxWindow.h"
#include "standin/tools/SettingsStore.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{
constexpr const wchar_t* kDontShowPath = L"Message Boxes";
constexpr const wchar_t* kDontShowText = L"Don't show this message again";

// Indexed by button id.
constexpr std::array<std::wstring_view, IDNO + 1> kButtonTexts{L"",      L"OK",     L"Cancel", L"Abort",
                                                               L"Retry", L"Ignore", L"Yes",    L"No"};

struct ButtonSet
{
    UINT style;
    // Unused places are 0.
    std::array<int, 3> ids;
};

constexpr std::array<ButtonSet, 6> kButtonSets{{
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
}};

ZoBstr TextOfButton(int id)
{
    return ZoBstr(id > 0 && id < std::ssize(kButtonTexts) ? kButtonTexts[id] : L"");
}

int ButtonOfText(std::wstring_view text)
{
    const auto found = std::ranges::find(kButtonTexts, text);
    return found != kButtonTexts.end() ? static_cast<int>(found - kButtonTexts.begin()) : 0;
}

int AskUser(ZoMessageBoxInfo& info, HWND owner)
{
    MessageBoxWindow::Request request;
    request.caption = info.caption.View();
    request.text = info.text.View();
    request.isQuestion = info.isQuestion;
    request.defaultId = ButtonOfText(info.defaultButtonText.View());
    if (!info.dontShowKey.IsEmpty())
        request.dontShowText = info.dontShowText.IsEmpty() ? kDontShowText : info.dontShowText.View();
    for (const ZoBstr& text : std::span(info.buttonTexts).first(info.buttonCount))
        request.buttons.push_back({ButtonOfText(text.View()), text.View()});

    const MessageBoxWindow::Answer answer = MessageBoxWindow::Ask(request, owner);
    info.dontShowChecked = answer.dontShowAgain;
    return answer.id == IDCANCEL || answer.id == 0 ? ButtonOfText(info.cancelButtonText.View()) : answer.id;
}
} // namespace

void Dialogs::InitMessageBox(ZoMessageBoxInfo& info, UINT buttons, int defaultId, int cancelId)
{
    const auto found = std::ranges::find(kButtonSets, buttons & MB_TYPEMASK, &ButtonSet::style);
    info.buttonCount = 0;
    for (const int id : (found != kButtonSets.end() ? *found : kButtonSets.front()).ids)
    {
        if (id != 0)
            info.buttonTexts[info.buttonCount++] = TextOfButton(id);
    }
    info.defaultButtonText = TextOfButton(defaultId);
    info.cancelButtonText = TextOfButton(cancelId);
}

void Dialogs::ShowMessageBox(ZoMessageBoxInfo& info, bool modal)
{
    const ZoBoundaryPtr<IZoSettingsKey> remembered =
        info.dontShowKey.IsEmpty() ? nullptr : m_settings.Open(kDontShowPath, ZoSettingsScope::User);
    if (remembered)
    {
        info.resultText = remembered->ReadString(info.dontShowKey.c_str(), L"");
        if (!info.resultText.IsEmpty())
            return;
    }

    int answer = m_observer->OnMessageBox(info);
    if (answer == 0)
        answer = AskUser(info, modal ? ::GetActiveWindow() : nullptr);
    info.resultText = TextOfButton(answer);

    if (remembered && info.dontShowChecked)
        remembered->WriteString(info.dontShowKey.c_str(), info.resultText.c_str());
}

int Dialogs::GetMessageBoxAnswer(const wchar_t* resultText) const
{
    return resultText ? ButtonOfText(resultText) : 0;
}

ZoBstr* Dialogs::GetDontShowAgainText(ZoBstr* result, int) const
{
    return ZoReturn(result, kDontShowText);
}

IZoBusyIndicator* Dialogs::CreateBusyIndicator(const wchar_t* text, int delayMs)
{
    return new BusyNotice(m_notices, m_observer, text, delayMs, nullptr);
}

IZoWaitMessage* Dialogs::CreateWaitMessage(const wchar_t* text, int delayMs, int, bool cancellable, HWND, int,
                                           IZoWaitMessageCallback* callback, bool, int)
{
    return new BusyNotice(m_notices, m_observer, text, delayMs, cancellable ? callback : nullptr);
}
