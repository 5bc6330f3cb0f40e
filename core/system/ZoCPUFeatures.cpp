#include "core/system/ZoCPUFeatures.h"

#include <algorithm>
#include <cpuid.h>
#include <limits>

namespace
{
constexpr unsigned kVendorLeaf = 0;
constexpr unsigned kFeatureLeaf = 1;
constexpr unsigned kStructuredFeatureLeaf = 7;
constexpr unsigned kExtendedFeatureLeaf = 0x80000001;

constexpr std::uint32_t kAVXEnabled = bit_OSXSAVE | bit_AVX;
constexpr std::uint64_t kXMMAndYMMState = 0x6;

constexpr unsigned kAtomFamily = 6;
constexpr unsigned kInOrderAtomModels[] = {28, 38, 54};

struct Registers
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
};

// All zero for a leaf beyond the processor's last.
Registers ReadLeaf(unsigned leaf)
{
    Registers registers;
    __get_cpuid_count(leaf, 0, &registers.eax, &registers.ebx, &registers.ecx, &registers.edx);
    return registers;
}

// The register sets that the operating system saves on a task switch. The instruction faults without OSXSAVE.
std::uint64_t ReadSavedState()
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (std::uint64_t{high} << std::numeric_limits<std::uint32_t>::digits) | low;
}

bool IsInOrderAtom(const ZoCPUIdentity& cpu)
{
    // The signature's nibbles, from the lowest: stepping, model, family, type, extended model.
    constexpr int kNibbleBits = 4;
    constexpr unsigned kNibbleMask = 0xF;
    const auto nibble = [&](int index) { return (cpu.signature >> (kNibbleBits * index)) & kNibbleMask; };
    const unsigned family = nibble(2);
    const unsigned model = (nibble(4) << kNibbleBits) | nibble(1);
    return cpu.vendorEbx == signature_INTEL_ebx && family == kAtomFamily &&
           std::ranges::count(kInOrderAtomModels, model) > 0;
}
} // namespace

std::uint32_t DecodeCPUFeatures(const ZoCPUIdentity& cpu)
{
    const auto when = [](bool present, std::uint32_t feature) { return present ? feature : 0; };
    const bool avx =
        (cpu.leaf1Ecx & kAVXEnabled) == kAVXEnabled && (cpu.savedState & kXMMAndYMMState) == kXMMAndYMMState;

    std::uint32_t features = 0;
    features |= when((cpu.leaf1Edx & bit_MMX) != 0, CPUFeature::kMMX);
    features |= when((cpu.leaf1Edx & bit_SSE) != 0, CPUFeature::kSSE);
    features |= when((cpu.leaf1Edx & bit_SSE2) != 0, CPUFeature::kSSE2);
    features |= when((cpu.leaf1Ecx & bit_SSE3) != 0, CPUFeature::kSSE3);
    features |= when((cpu.leaf1Ecx & bit_SSSE3) != 0, CPUFeature::kSSSE3);
    features |= when((cpu.extendedEcx & bit_SSE4a) != 0, CPUFeature::kSSE4a);
    features |= when((cpu.leaf1Ecx & bit_SSE4_1) != 0, CPUFeature::kSSE41);
    features |= when((cpu.leaf1Ecx & bit_SSE4_2) != 0, CPUFeature::kSSE42);
    features |= when(avx, CPUFeature::kAVX);
    features |= when(avx && ((cpu.leaf7Ebx & bit_AVX2) != 0), CPUFeature::kAVX2);
    features |= when((cpu.extendedEdx & bit_LM) != 0, CPUFeature::kLongMode);
    features |= when(IsInOrderAtom(cpu), CPUFeature::kInOrderAtom);
    return features;
}

std::uint32_t GetCPUFeatures()
{
    const Registers basic = ReadLeaf(kFeatureLeaf);
    const Registers extended = ReadLeaf(kExtendedFeatureLeaf);
    return DecodeCPUFeatures({
        .vendorEbx = ReadLeaf(kVendorLeaf).ebx,
        .signature = basic.eax,
        .leaf1Ecx = basic.ecx,
        .leaf1Edx = basic.edx,
        .leaf7Ebx = ReadLeaf(kStructuredFeatureLeaf).ebx,
        .extendedEcx = extended.ecx,
        .extendedEdx = extended.edx,
        .savedState = (basic.ecx & kAVXEnabled) == kAVXEnabled ? ReadSavedState() : 0,
    });
}
