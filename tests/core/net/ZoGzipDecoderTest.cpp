#include "core/net/ZoGzipDecoder.h"

#include "core/containers/ZoBuffer.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr std::int64_t kMegabyte = 1 << 20;
} // namespace

TEST(ZoGzipDecoder, StopsAtItsLimitsAndKeepsNothingThen)
{
    using Result = ZoGzipDecoder::Result;
    const std::string bomb = MakeGzipBomb(8 * kMegabyte);
    const struct
    {
        ZoGzipDecoder::Limits limits;
        Result result;
    } cases[] = {
        {{}, Result::Decoded},
        {{.maxBytes = 8 * kMegabyte, .maxMs = 60'000}, Result::Decoded},
        {{.maxBytes = 8 * kMegabyte - 1, .maxMs = std::nullopt}, Result::TooLarge},
        {{.maxBytes = std::nullopt, .maxMs = -1}, Result::OutOfTime},
    };
    for (const auto& entry : cases)
    {
        ZoBuffer out;
        EXPECT_EQ(ZoGzipDecoder().DecodeBuffer(out, bomb.data(), static_cast<int>(bomb.size()), entry.limits),
                  entry.result)
            << "case " << &entry - cases;
        if (entry.result != Result::Decoded)
            EXPECT_TRUE(out.IsEmpty());
        else
            EXPECT_TRUE(out.GetSize() == 8 * kMegabyte && std::ranges::count(out.View(), 0) == out.GetSize());
    }

    ZoBuffer out;
    const std::string cut = bomb.substr(0, bomb.size() - 1);
    EXPECT_EQ(ZoGzipDecoder().DecodeBuffer(out, cut.data(), static_cast<int>(cut.size())), Result::Broken);
    EXPECT_LT(bomb.size(), 8 * kMegabyte / 500);
}
