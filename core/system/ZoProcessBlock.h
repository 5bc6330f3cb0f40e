#pragma once

#include <cstddef>
#include <cstdint>

// The memory that every module of the host's family shares within one process. Other modules read and write it too,
// so its layout is fixed. Folders end in a backslash.
struct ZoProcessBlock
{
    static constexpr int kVersion = 33;
    static constexpr int kMaxPathLength = 259;
    static constexpr std::uint32_t kComplete = 99;

    using Path = wchar_t[kMaxPathLength + 2];

    std::uint8_t fillStarted;
    std::uint8_t reserved1;
    Path programPath;
    Path installFolder;
    Path dataInstallFolder;
    Path libraryInstallFolder;
    Path appDataFolder;
    std::uint32_t reserved2;
    std::uint32_t fillingThreadId;
    std::uint32_t reserved3;
    std::int64_t hostValue;
    std::uint8_t portable;
    std::uint8_t reserved4[535]; // NOLINT(readability-magic-numbers): the gap that the host leaves
    // All ones unless the host lowers it; while it is small, buttons leave the space bar to the host.
    std::uint64_t spaceKeyGuard;
    std::uint32_t fillState;
    std::uint32_t reserved5;
};

// NOLINTBEGIN(readability-magic-numbers): the host lays the block out; these are its offsets.
static_assert(offsetof(ZoProcessBlock, programPath) == 2);
static_assert(offsetof(ZoProcessBlock, installFolder) == 524);
static_assert(offsetof(ZoProcessBlock, dataInstallFolder) == 1046);
static_assert(offsetof(ZoProcessBlock, libraryInstallFolder) == 1568);
static_assert(offsetof(ZoProcessBlock, appDataFolder) == 2090);
static_assert(offsetof(ZoProcessBlock, fillingThreadId) == 2616);
static_assert(offsetof(ZoProcessBlock, hostValue) == 2624);
static_assert(offsetof(ZoProcessBlock, portable) == 2632);
static_assert(offsetof(ZoProcessBlock, spaceKeyGuard) == 3168);
static_assert(offsetof(ZoProcessBlock, fillState) == 3176);
static_assert(sizeof(ZoProcessBlock) == 3184);
// NOLINTEND(readability-magic-numbers)
