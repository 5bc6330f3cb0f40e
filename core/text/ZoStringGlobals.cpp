#include "core/text/ZoStringGlobals.h"

#include "core/Win32.h"
#include "core/host/ZoBoundaryGuard.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>
#include <utility>

// The linker's name for the header of the module that it links.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's own name

namespace __gnu_cxx
{
// Frees the C++ run-time's reserve for exceptions thrown when memory runs out, which it never frees itself.
void __freeres() noexcept; // NOLINT(bugprone-reserved-identifier): the run-time's own name
} // namespace __gnu_cxx

namespace
{
// A cached block that wastes fewer slots than this ends the search for a better one.
constexpr int kGoodEnoughSlack = 16;
constexpr wchar_t kNoBreakSpace = 0x00A0;

ZoStringBlock* NewBlock(int capacity)
{
    void* memory = ::operator new(sizeof(ZoStringBlock) + static_cast<std::size_t>(capacity) * sizeof(wchar_t));
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): a string's block, which Free hands back with ::operator delete.
    return new (memory) ZoStringBlock{.manager = nullptr, .length = 0, .capacity = capacity, .references = 0};
}

// Whether the module is being unloaded from a process that goes on. A program's own static objects, and a library's
// at process exit, go while other threads and modules may still hand back strings.
bool IsUnloadedFromRunningProcess()
{
    if (reinterpret_cast<HMODULE>(&__ImageBase) == ::GetModuleHandleW(nullptr))
        return false;

    using Query = BOOLEAN(NTAPI*)();
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    return query != nullptr && query() == FALSE;
}

// Each module carries its own copy of the run-time and of the string manager. What they keep for the module's
// lifetime would stay behind in the heap on every unload, so it goes with the module's last static object. This one
// is made before all others, and so destroyed after them.
class ModuleReserves
{
public:
    ModuleReserves() : m_strings(ZoStringGlobals::GetInstance()) {}
    ModuleReserves(const ModuleReserves&) = delete;
    ModuleReserves& operator=(const ModuleReserves&) = delete;

    ~ModuleReserves()
    {
        if (!IsUnloadedFromRunningProcess())
            return;
        ZoStringGlobals::ReleaseAtUnload(m_strings);
        __gnu_cxx::__freeres();
    }

private:
    ZoStringGlobals& m_strings;
};

[[gnu::init_priority(101)]] ModuleReserves s_moduleReserves;
} // namespace

ZoStringGlobals::ZoStringGlobals()
{
    m_empty = AllocateEmpty();
    if (!m_empty)
        throw std::bad_alloc();
    ZoStringBlock::Of(m_empty).references = ZoStringBlock::kPermanent;
    BuildCharacterTables(/*withLocale=*/false);
}

ZoStringGlobals::~ZoStringGlobals()
{
    for (ZoStringBlock* block : m_cache)
        ::operator delete(block);
    ::operator delete(&ZoStringBlock::Of(m_empty));
}

void ZoStringGlobals::ReleaseAtUnload(ZoStringGlobals& manager) noexcept
{
    delete &manager; // NOLINT(cppcoreguidelines-owning-memory): the manager that GetInstance made, and never freed
}

ZoStringBlock* ZoStringGlobals::Allocate(int length, bool useCache)
{
    return ZoGuardBoundary(L"IZoStringManager::Allocate", static_cast<ZoStringBlock*>(nullptr),
                           [&]() -> ZoStringBlock* {
                               if (length < 0 || length == std::numeric_limits<int>::max())
                                   throw std::bad_array_new_length();

                               const int capacity = length + 1;
                               ZoStringBlock* block = useCache ? TakeFromCache(capacity) : nullptr;
                               if (!block)
                                   block = NewBlock(capacity);

                               block->manager = this;
                               block->length = length;
                               block->references.store(1, std::memory_order_relaxed);
                               return block;
                           });
}

void ZoStringGlobals::Free(ZoStringBlock* block)
{
    if (block && !PutIntoCache(*block))
        ::operator delete(block);
}

void ZoStringGlobals::BuildCharacterTables(bool withLocale)
{
    if (withLocale)
        std::setlocale(LC_ALL, "");

    for (wchar_t c = 0; c < kTableSize; ++c)
    {
        const auto bitIf = [](bool holds, CharacterClass bit) { return holds ? bit : CharacterClass(); };
        m_lowerCase[c] = static_cast<wchar_t>(std::towlower(c));
        m_classes[c] = bitIf(std::iswdigit(c) != 0, kDigit) | bitIf(std::iswalpha(c) != 0, kLetter) |
                       bitIf(std::iswspace(c) != 0, kSpace) | bitIf(std::iswupper(c) != 0, kUpper) |
                       bitIf(std::iswlower(c) != 0, kLower) | bitIf(std::iswpunct(c) != 0, kPunct) |
                       bitIf(std::iswprint(c) != 0 || c == kNoBreakSpace, kPrintable);
    }
}

int ZoStringGlobals::CompareNoCase(ZoTextView a, ZoTextView b)
{
    const auto [restOfA, restOfB] =
        std::ranges::mismatch(a, b, [](wchar_t x, wchar_t y) { return x == y || ToLower(x) == ToLower(y); });
    return (restOfA == a.end() ? 0 : ToLower(*restOfA)) - (restOfB == b.end() ? 0 : ToLower(*restOfB));
}

int ZoStringGlobals::CompareNoCaseN(const wchar_t* a, const wchar_t* b, int count)
{
    for (int index = 0; index < count; ++index)
    {
        const int difference = ToLower(a[index]) - ToLower(b[index]);
        if (difference != 0 || a[index] == L'\0')
            return difference;
    }
    return 0;
}

ZoStringBlock* ZoStringGlobals::TakeFromCache(int capacity)
{
    if (capacity >= kCachedCapacityLimit || m_cachedCount.load(std::memory_order_relaxed) == 0)
        return nullptr;

    const ZoAutoLock lock(m_cacheLock);
    ZoStringBlock** best = nullptr;
    for (ZoStringBlock*& slot : m_cache)
    {
        if (!slot || slot->capacity < capacity || (best && slot->capacity >= (*best)->capacity))
            continue;

        best = &slot;
        if (slot->capacity - capacity < kGoodEnoughSlack)
            break;
    }
    if (!best)
        return nullptr;

    --m_cachedCount;
    return std::exchange(*best, nullptr);
}

bool ZoStringGlobals::PutIntoCache(ZoStringBlock& block)
{
    if (block.capacity >= kCachedCapacityLimit || m_cachedCount.load(std::memory_order_relaxed) == kCacheSlots)
        return false;

    const ZoAutoLock lock(m_cacheLock);
    const auto slot = std::ranges::find(m_cache, nullptr);
    if (slot == m_cache.end())
        return false;

    *slot = &block;
    ++m_cachedCount;
    return true;
}
