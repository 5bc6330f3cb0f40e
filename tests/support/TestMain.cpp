#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

namespace
{
// CTest gives each test a process of its own; this does nearly as well when a program is run by hand.
class HostResetter final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { TestHost::Reset(); }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const TestHost::Session host;
    testing::UnitTest::GetInstance()->listeners().Append(new HostResetter);
    return RUN_ALL_TESTS();
}
