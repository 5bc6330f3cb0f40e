#include "ui/window/ZoCmdTarget.h"

#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr UINT kPumpMessage = WM_APP + 2000;
constexpr std::wstring_view kClassPrefix = L"Quorvane Command Target Window Class - ";

// The ids of internal commands. Their first argument is the timer's id, the second its period.
constexpr UINT kSetTimerRequest = 1;
constexpr UINT kKillTimerRequest = 2;

// Several modules may hold a copy of this class, so the name has to be unique in the process.
ZoString MakeClassName(const ZoCmdTarget* target)
{
    constexpr std::uint64_t kHashFactor = 33;
    const auto module = reinterpret_cast<std::uint64_t>(::GetModuleHandleW(nullptr));
    const std::uint64_t now = ::GetTickCount64();
    const std::uint64_t hash = (now + module * kHashFactor) * kHashFactor + reinterpret_cast<std::uint64_t>(target);
    return ZoString::Format(L"%s0x%X", kClassPrefix.data(), hash);
}

} // namespace

ZoCmdTarget::ZoCmdTarget()
{
    Create();
}

ZoCmdTarget::~ZoCmdTarget()
{
    {
        const ZoAutoLock lock(m_queueLock);
        m_queue.RemoveAll();
    }
    if (::IsWindow(m_handle) != FALSE)
    {
        // The derived object is gone already, so no further message may reach it.
        ::SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::DefWindowProcW));
        ::DestroyWindow(m_handle);
    }
    ::UnregisterClassW(m_className.c_str(), ::GetModuleHandleW(nullptr));
}

bool ZoCmdTarget::Create()
{
    if (::IsWindow(m_handle) != FALSE)
        return true;

    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!m_className.IsEmpty())
        ::UnregisterClassW(m_className.c_str(), instance);
    m_ownerThreadId = ::GetCurrentThreadId();
    m_className = MakeClassName(this);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = m_className.c_str();
    ::RegisterClassW(&windowClass);

    m_handle = ::CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_NOPARENTNOTIFY, m_className.c_str(), L"", 0, 0, 0, 0, 0,
                                 ::GetDesktopWindow(), nullptr, instance, nullptr);
    ::SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return m_handle != nullptr;
}

ZoCmdTarget* ZoCmdTarget::FromHandle(HWND handle)
{
    // The user data of another process's window, or of a window of another class, is no pointer of ours.
    DWORD processId = 0;
    ::GetWindowThreadProcessId(handle, &processId);
    const LONG_PTR userData = ::GetWindowLongPtrW(handle, GWLP_USERDATA);
    if (userData == 0 || processId != ::GetCurrentProcessId())
        return nullptr;

    const ZoString className = ZoGetWindowClassName(handle);
    if (!className.Mid(0, static_cast<int>(kClassPrefix.size())).EqualsNoCase(kClassPrefix.data()))
        return nullptr;

    auto* target = reinterpret_cast<ZoCmdTarget*>(userData);
    return className.EqualsNoCase(target->m_className) ? target : nullptr;
}

bool ZoCmdTarget::IsValid() const
{
    return ::IsWindow(m_handle) != FALSE;
}

bool ZoCmdTarget::PostCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    return PostCommand(ZoCmd{.id = id, .a = a, .b = b, .c = c});
}

bool ZoCmdTarget::PostCommand(const ZoCmd& command)
{
    if (!IsValid())
        return false;

    // Once the command is queued the owner thread may run it, and its handler may delete this object.
    const HWND handle = m_handle;
    {
        const ZoAutoLock lock(m_queueLock);
        m_queue.Add(command);
    }
    return ::PostMessageW(handle, kPumpMessage, reinterpret_cast<WPARAM>(this), 0) != FALSE;
}

void ZoCmdTarget::SendCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    SendCommand(ZoCmd{.id = id, .a = a, .b = b, .c = c});
}

void ZoCmdTarget::SendCommand(const ZoCmd& command)
{
    static_cast<void>(RunCommand(command)); // nothing follows
}

ZoFate ZoCmdTarget::RunCommand(const ZoCmd& command)
{
    return ZoWatched(ZoDeleteProbe(this), [&] { OnCommand(command); });
}

void ZoCmdTarget::PumpCommands(IPumpFilter* filter)
{
    if (!IsValid())
        return;

    int index = 0;
    for (;;)
    {
        const std::optional<ZoCmd> command = TakeNextCommand(filter, index);
        if (!command)
            return;
        if (command->internal)
        {
            RunTimerRequest(*command);
            continue;
        }

        if (RunCommand(*command) == ZoFate::Gone)
            return;
    }
}

bool ZoCmdTarget::SetTimer(UINT id, UINT milliseconds)
{
    return RequestTimer({.id = kSetTimerRequest, .a = id, .b = std::max(milliseconds, 1u), .internal = true});
}

bool ZoCmdTarget::KillTimer(UINT id)
{
    return RequestTimer({.id = kKillTimerRequest, .a = id, .internal = true});
}

LRESULT CALLBACK ZoCmdTarget::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    ZoCmdTarget* target = (message == WM_TIMER || message == kPumpMessage) ? FromHandle(handle) : nullptr;
    if (target && message == WM_TIMER)
        target->OnTimer(static_cast<UINT>(wParam));
    else if (target)
        target->PumpCommands(nullptr);
    return ::DefWindowProcW(handle, message, wParam, lParam);
}

void ZoCmdTarget::OnTimerEvent(UINT id)
{
    if (id == kPumpTimerId)
        PumpCommands(nullptr);
    else
        OnTimer(id);
}

bool ZoCmdTarget::IsOwnerThread() const
{
    return ::GetCurrentThreadId() == m_ownerThreadId;
}

// Walks on from `index`, dropping what the filter drops, and takes out the first command that this thread is to run.
std::optional<ZoCmd> ZoCmdTarget::TakeNextCommand(IPumpFilter* filter, int& index)
{
    const ZoAutoLock lock(m_queueLock);
    while (index < m_queue.GetCount())
    {
        const ZoCmd command = m_queue[index];
        const bool accepted = filter == nullptr || filter->Accept(command);
        if (accepted && filter && !filter->ShouldRun(command))
        {
            m_queue.RemoveAt(index);
        }
        else if (accepted && IsOwnerThread())
        {
            m_queue.RemoveAt(index);
            return command;
        }
        else
        {
            ++index;
        }
    }
    return std::nullopt;
}

bool ZoCmdTarget::RequestTimer(const ZoCmd& request)
{
    if (!IsValid())
        return false;
    if (!IsOwnerThread())
        return PostCommand(request);

    PumpPendingTimers();
    return RunTimerRequest(request);
}

// Calls Win32 directly: SetTimer and KillTimer pump first, which would run later requests before this one.
bool ZoCmdTarget::RunTimerRequest(const ZoCmd& request)
{
    if (request.id == kSetTimerRequest)
        return ::SetTimer(m_handle, request.a, static_cast<UINT>(request.b), nullptr) != 0;
    return request.id == kKillTimerRequest && ::KillTimer(m_handle, request.a) != FALSE;
}

void ZoCmdTarget::PumpPendingTimers()
{
    class CPumpFilter final : public IPumpFilter
    {
        bool Accept(const ZoCmd& command) override
        {
            return command.internal && (command.id == kSetTimerRequest || command.id == kKillTimerRequest);
        }
        bool ShouldRun(const ZoCmd&) override { return true; }
    };

    CPumpFilter filter;
    PumpCommands(&filter);
}
