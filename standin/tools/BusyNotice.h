#pragma once

#include "core/host/api/IZoBusyIndicator.h"
#include "core/host/api/IZoWaitMessage.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/tools/ObserverLink.h"
#include "standin/tools/WindowClass.h"

#include <string>
#include <thread>
#include <vector>

class IZoWaitMessageCallback;

// A busy indicator or wait message: a small card that appears after a delay and stays until the object is deleted.
// It runs on a thread of its own, since the thread that made it is the one that is busy.
class BusyNotice final : public IZoBusyIndicator, public IZoWaitMessage
{
public:
    ZO_DELETING_DESTRUCTOR(BusyNotice)

    // The notices that are open. Nested ones are shown below each other.
    class Stack
    {
    public:
        // Answers the notice's place, from 0.
        int Push(BusyNotice& notice);
        void Remove(BusyNotice& notice);
        void CancelAll();
        [[nodiscard]] const WindowClass& GetWindowClass() const { return m_class; }

    private:
        ZoCriticalSection m_lock;
        std::vector<BusyNotice*> m_notices;
        WindowClass m_class{L"Stand-in Busy Notice", BusyNotice::WindowProc};
    };

    // With a callback, the card offers to cancel.
    BusyNotice(Stack& stack, const ObserverLink& observer, const wchar_t* text, int delayMs,
               IZoWaitMessageCallback* callback);
    ~BusyNotice();

    void SetText(const wchar_t* text) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Run(int delayMs, int place);
    void Paint(HWND window);
    void Cancel();
    std::wstring GetText();

    Stack& m_stack;
    const ObserverLink& m_observer;
    IZoWaitMessageCallback* const m_callback;
    ZoCriticalSection m_textLock;
    std::wstring m_text;
    ZoHandle m_closed{::CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr)};
    // Counts the steps of the moving bar; used by the notice's thread alone.
    int m_step = 0;
    std::thread m_thread;
};
