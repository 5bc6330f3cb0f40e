#pragma once

#include <cstdint>

// The instruction-set extensions that the processor and the operating system offer, as a set of bits.
// Bit 0 is never set, so a cache can use it to mark a computed value.
namespace CPUFeature
{
inline constexpr std::uint32_t kMMX = 0x2;
inline constexpr std::uint32_t kSSE = 0x4;
inline constexpr std::uint32_t kSSE2 = 0x8;
inline constexpr std::uint32_t kSSE3 = 0x10;
inline constexpr std::uint32_t kSSSE3 = 0x20;
inline constexpr std::uint32_t kSSE4a = 0x40;
inline constexpr std::uint32_t kSSE41 = 0x80;
inline constexpr std::uint32_t kSSE42 = 0x100;
inline constexpr std::uint32_t kAVX = 0x200;
inline constexpr std::uint32_t kAVX2 = 0x400;
inline constexpr std::uint32_t kLongMode = 0x1000;
inline constexpr std::uint32_t kInOrderAtom = 0x10000;
} // namespace CPUFeature

// What CPUID and XGETBV report. The registers of a leaf that the processor lacks are zero.
struct ZoCPUIdentity
{
    std::uint32_t vendorEbx = 0;
    std::uint32_t signature = 0;
    std::uint32_t leaf1Ecx = 0;
    std::uint32_t leaf1Edx = 0;
    std::uint32_t leaf7Ebx = 0;
    std::uint32_t extendedEcx = 0;
    std::uint32_t extendedEdx = 0;
    std::uint64_t savedState = 0;
};

std::uint32_t DecodeCPUFeatures(const ZoCPUIdentity& cpu);

// The features of the running machine, read afresh on every call.
std::uint32_t GetCPUFeatures();
