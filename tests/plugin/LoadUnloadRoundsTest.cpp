// The host loads and unloads the DLL many times in one process: each load must leave the process as it found it, with
// no window, window class or thread behind and no heap kept. ZO_LOAD_ROUNDS sets the number of rounds.

#include "core/system/ZoTimer.h"
#include "core/system/ZoUniqueHandle.h"
#include "plugin/LightingSettings.h"
#include "standin/app/HostedPlugin.h"
#include "tests/plugin/ConfigureDialog.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/TestInput.h"
#include "tests/support/window/TestPump.h"

#include <gmock/gmock.h>

#include <tlhelp32.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr ZoSize kScreen{800, 600};
constexpr int kSceneEntries = 5;

int GetRounds()
{
    constexpr int kDefaultRounds = 40;
    const char* setting = std::getenv("ZO_LOAD_ROUNDS");
    const int rounds = setting ? std::atoi(setting) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

// Every window of the process: the top-level ones, the message-only ones and their descendants.
std::set<HWND> GetProcessWindows()
{
    std::set<HWND> windows;
    const auto addWithChildren = [&windows](HWND window) {
        windows.insert(window);
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM into) {
                reinterpret_cast<std::set<HWND>*>(into)->insert(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
    };

    std::vector<HWND> topLevel;
    ::EnumWindows(
        [](HWND window, LPARAM into) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process == ::GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&topLevel));
    for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;)
    {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process == ::GetCurrentProcessId())
            topLevel.push_back(window);
    }
    for (const HWND window : topLevel)
        addWithChildren(window);
    return windows;
}

std::wstring GetClassNameOf(HWND window)
{
    wchar_t name[256] = {};
    return std::wstring(name, static_cast<std::size_t>(::GetClassNameW(window, name, std::ssize(name))));
}

std::set<DWORD> GetProcessThreads()
{
    std::set<DWORD> threads;
    const ZoHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (bool more = ::Thread32First(snapshot.Get(), &entry); more; more = ::Thread32Next(snapshot.Get(), &entry))
    {
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId())
            threads.insert(entry.th32ThreadID);
    }
    return threads;
}

// The bytes that every heap of the process has handed out. Their overhead is left out, since a debugging heap adds
// its own to each block.
std::size_t GetHeapBytesInUse()
{
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps)
    {
        ::HeapLock(heap);
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        ::HeapUnlock(heap);
    }
    return bytes;
}

// The threads that were not there before. The system's pool keeps an idle worker for some seconds, so this waits for
// the count to come down; a thread of the unloaded module would never end.
std::vector<DWORD> WaitForThreadsToEnd(const std::set<DWORD>& before)
{
    constexpr int kPoolIdleMs = 10000;
    std::vector<DWORD> left;
    const auto isBack = [&] {
        left.clear();
        for (const DWORD thread : GetProcessThreads())
        {
            if (!before.contains(thread))
                left.push_back(thread);
        }
        return left.empty();
    };
    (void)TestPump::Until(isBack, kPoolIdleMs);
    return left;
}

// A window class that the process itself registered, as opposed to the system's.
struct OwnClass
{
    std::wstring name;
    HINSTANCE instance = nullptr;
    auto operator<=>(const OwnClass&) const = default;
};

// One round: load, list, Configure, Cancel, release and unload. Each round has a server of its own, since a server
// keeps every request that it was sent.
class LoadUnloadRound
{
public:
    // The window classes that the round's windows had and that are still registered after the unload.
    std::vector<std::wstring> Run()
    {
        {
            RecordedHome home;
            SetLastSelectedServer(home.GetUrl().c_str());
            HostedPlugin plugin;
            plugin.Show(kScreen);
            EXPECT_EQ(plugin.GetEntries().size(), static_cast<std::size_t>(kSceneEntries));

            ModalScript script;
            script.When(ConfigureDialog::IsOpen, [this] {
                NoteClasses();
                TestMouse::Click(ConfigureDialog::Captioned(L"Cancel"));
            });
            plugin.Configure();
            EXPECT_FALSE(ConfigureDialog::IsOpen());
            NoteClasses();
        }
        TestPump::Drain();
        EXPECT_EQ(::GetModuleHandleW(HostedPlugin::kLibraryName), nullptr);
        // The next round meets a fresh host, and what the stand-in noted of this one, such as its busy texts, goes.
        TestHost::Reset();

        EXPECT_FALSE(m_classes.empty());
        std::vector<std::wstring> left;
        for (const OwnClass& seen : std::exchange(m_classes, {}))
        {
            WNDCLASSW info{};
            if (::GetClassInfoW(seen.instance, seen.name.c_str(), &info))
                left.push_back(seen.name);
        }
        return left;
    }

private:
    // The classes of the windows that the round made, with the module that registered each.
    void NoteClasses()
    {
        const HINSTANCE program = ::GetModuleHandleW(nullptr);
        const HINSTANCE library = ::GetModuleHandleW(HostedPlugin::kLibraryName);
        for (const HWND window : GetProcessWindows())
        {
            const auto instance = reinterpret_cast<HINSTANCE>(::GetClassLongPtrW(window, GCLP_HMODULE));
            if (!m_before.contains(window) && (instance == program || instance == library))
                m_classes.insert({GetClassNameOf(window), instance});
        }
    }

    const std::set<HWND> m_before = GetProcessWindows();
    std::set<OwnClass> m_classes;
};
} // namespace

TEST(LoadUnload, RoundsLeaveNoWindowClassThreadOrHeapBehind)
{
    // Slack for what the system itself keeps, such as a freed block's split.
    constexpr std::size_t kHeapSlack = 32 * 1024;
    // The POSIX thread runtime that each module carries keeps its record of the calling thread, 784 bytes, when the
    // module is unloaded. A round loads two such modules: this library and the host's reader library.
    constexpr std::size_t kThreadRuntimeBytesPerLoad = 800;
    constexpr std::size_t kThreadRuntimeBytesPerRound = 2 * kThreadRuntimeBytesPerLoad;
    const int rounds = GetRounds();
    // The heap and the system's caches take some rounds to reach their working size.
    const int settled = std::min(std::max(rounds / 10, 15), rounds);

    LoadUnloadRound round;
    const std::set<HWND> windowsBefore = GetProcessWindows();
    const std::set<DWORD> threadsBefore = GetProcessThreads();
    std::size_t settledHeap = 0;
    const ZoTimer timer;
    for (int index = 1; index <= rounds; ++index)
    {
        EXPECT_THAT(round.Run(), testing::IsEmpty());
        ASSERT_FALSE(HasFailure()) << "round " << index;
        if (index == settled)
            settledHeap = GetHeapBytesInUse();
    }
    const std::size_t finalHeap = GetHeapBytesInUse();
    std::cout << rounds << " rounds in " << timer.GetElapsedMs() << " ms; heap in use after round " << settled << ": "
              << settledHeap << " bytes, after round " << rounds << ": " << finalHeap << " bytes\n";

    std::vector<std::wstring> leftWindows;
    for (const HWND window : GetProcessWindows())
    {
        if (!windowsBefore.contains(window))
            leftWindows.push_back(GetClassNameOf(window));
    }
    EXPECT_THAT(leftWindows, testing::IsEmpty());

    EXPECT_THAT(WaitForThreadsToEnd(threadsBefore), testing::IsEmpty());

    const std::size_t allowance = kHeapSlack + static_cast<std::size_t>(rounds - settled) * kThreadRuntimeBytesPerRound;
    EXPECT_LE(finalHeap, settledHeap + allowance);
}
