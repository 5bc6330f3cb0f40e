/*
 * Feeds hand-made register values to DecodeCPUFeatures, which needs no particular processor, and
 * then holds GetCPUFeatures against what the running machine reports through the compiler's
 * builtins.
 */
#include "core/system/ZoCPUFeatures.h"

#include <gtest/gtest.h>

TEST(ZoCPUFeatures, DecodesTheRegisters)
{
    constexpr std::uint32_t kIntel = 0x756E6547;
    constexpr std::uint32_t kAVXAndOSXSAVE = 3u << 27;
    // A CPU bit alone is not enough for AVX: savedState 7 yields 512 | 1024, but 3 lacks bit 2,
    // the system's saving of the wide registers, and yields neither. Likewise 65536 needs both the
    // vendor and signature 0x106C2.
    const std::pair<ZoCPUIdentity, std::uint32_t> cases[] = {
        {{}, 0},
        {{.leaf1Ecx = 1u | 1u << 19, .leaf1Edx = 1u << 23 | 1u << 26}, 2 | 8 | 16 | 128},
        {{.leaf1Ecx = 1u << 9 | 1u << 20, .leaf1Edx = 1u << 25}, 4 | 32 | 256},
        {{.extendedEcx = 1u << 6, .extendedEdx = 1u << 29}, 64 | 4096},
        {{.leaf1Ecx = kAVXAndOSXSAVE, .leaf7Ebx = 1u << 5, .savedState = 7}, 512 | 1024},
        {{.leaf1Ecx = kAVXAndOSXSAVE, .leaf7Ebx = 1u << 5, .savedState = 3}, 0},
        {{.vendorEbx = kIntel, .signature = 0x106C2}, 65536},
        {{.vendorEbx = kIntel, .signature = 0x306C2}, 0},
        {{.signature = 0x106C2}, 0},
    };
    for (const auto& [cpu, features] : cases)
        EXPECT_EQ(DecodeCPUFeatures(cpu), features);
}

TEST(ZoCPUFeatures, AgreesWithTheCompilersRuntime)
{
    const std::uint32_t features = GetCPUFeatures();
    EXPECT_TRUE(features & CPUFeature::kLongMode);
    EXPECT_EQ((features & CPUFeature::kSSE42) != 0, __builtin_cpu_supports("sse4.2") != 0);
    EXPECT_EQ((features & CPUFeature::kAVX2) != 0, __builtin_cpu_supports("avx2") != 0);
}
