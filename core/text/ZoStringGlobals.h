#pragma once

#include "core/system/ZoCriticalSection.h"
#include "core/text/ZoStringManagerBase.h"
#include "core/text/ZoTextView.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cwctype>

// The module's one string manager: it owns the permanent empty string, a cache of small freed blocks, and the tables
// that spare the first 256 characters a run-time call in every case-insensitive comparison and character test.
// It is made on first use and lives until the module's last static object is gone: at process exit it is never
// destroyed, because other modules may still hand back its strings then.
class ZoStringGlobals final : public ZoStringManagerBase
{
public:
    static constexpr int kCacheSlots = 16;
    static constexpr int kCachedCapacityLimit = 1032; // Only blocks of a smaller capacity are cached.

    ZoStringGlobals(const ZoStringGlobals&) = delete;
    ZoStringGlobals& operator=(const ZoStringGlobals&) = delete;

    static ZoStringGlobals& GetInstance()
    {
        static ZoStringGlobals& instance = *new ZoStringGlobals;
        return instance;
    }

    // Frees the manager with its cache, when the module is unloaded from a process that goes on. No string of the
    // module may be used afterwards.
    static void ReleaseAtUnload(ZoStringGlobals& manager) noexcept;

    ZoStringBlock* Allocate(int length, bool useCache) override;
    void Free(ZoStringBlock* block) override;
    wchar_t* GetEmpty() override { return m_empty; }

    // Refills the tables, after switching the C run-time to the user's locale if `withLocale`. Readers take no lock,
    // so this belongs to start-up, before there are worker threads.
    void BuildCharacterTables(bool withLocale);

    // The form of a character that case-insensitive operations compare.
    static wchar_t ToLower(wchar_t c)
    {
        return c < kTableSize ? GetInstance().m_lowerCase[c] : static_cast<wchar_t>(std::towlower(c));
    }

    static bool IsDigit(wchar_t c) { return c < kTableSize ? HasClass(c, kDigit) : std::iswdigit(c) != 0; }
    static bool IsLetter(wchar_t c) { return c < kTableSize ? HasClass(c, kLetter) : std::iswalpha(c) != 0; }
    static bool IsSpace(wchar_t c) { return c < kTableSize ? HasClass(c, kSpace) : std::iswspace(c) != 0; }
    static bool IsUpper(wchar_t c) { return c < kTableSize ? HasClass(c, kUpper) : std::iswupper(c) != 0; }
    static bool IsLower(wchar_t c) { return c < kTableSize ? HasClass(c, kLower) : std::iswlower(c) != 0; }
    static bool IsPunctuation(wchar_t c) { return c < kTableSize ? HasClass(c, kPunct) : std::iswpunct(c) != 0; }
    // The no-break space counts as printable.
    static bool IsPrintable(wchar_t c) { return c < kTableSize ? HasClass(c, kPrintable) : std::iswprint(c) != 0; }

    // The difference of the first folded characters that differ; 0 for equal texts.
    static int CompareNoCase(ZoTextView a, ZoTextView b);
    // The same over at most `count` characters of two C strings, which are not measured first.
    static int CompareNoCaseN(const wchar_t* a, const wchar_t* b, int count);

private:
    static constexpr int kTableSize = 256;

    enum CharacterClass : std::uint32_t
    {
        kDigit = 1,
        kLetter = 2,
        kSpace = 4,
        kUpper = 8,
        kLower = 16,
        kPunct = 32,
        kPrintable = 64,
    };

    ZoStringGlobals();
    ~ZoStringGlobals();

    static bool HasClass(wchar_t c, CharacterClass bit) { return (GetInstance().m_classes[c] & bit) != 0; }

    ZoStringBlock* TakeFromCache(int capacity);
    bool PutIntoCache(ZoStringBlock& block);

    ZoCriticalSection m_cacheLock;
    wchar_t* m_empty = nullptr;
    std::array<ZoStringBlock*, kCacheSlots> m_cache{};
    std::atomic<int> m_cachedCount = 0; // Changed under the lock; read without it to skip a hopeless scan.
    std::array<wchar_t, kTableSize> m_lowerCase{};
    std::array<std::uint32_t, kTableSize> m_classes{};
};
