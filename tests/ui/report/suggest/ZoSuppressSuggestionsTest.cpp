/*
 * Checks that suppression nests: it stays on while a guard is alive, so ending the inner one
 * changes nothing until the outer one ends as well.
 */
#include "ui/report/suggest/ZoSuppressSuggestions.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
TEST(ZoSuppressSuggestionsTest, LastsUntilTheOutermostGuardEnds)
{
    EXPECT_FALSE(ZoSuppressSuggestions::IsActive());
    {
        const ZoSuppressSuggestions outer;
        std::optional<ZoSuppressSuggestions> inner;
        inner.emplace();
        EXPECT_TRUE(ZoSuppressSuggestions::IsActive());
        inner.reset();
        EXPECT_TRUE(ZoSuppressSuggestions::IsActive());
    }
    EXPECT_FALSE(ZoSuppressSuggestions::IsActive());
}
} // namespace
