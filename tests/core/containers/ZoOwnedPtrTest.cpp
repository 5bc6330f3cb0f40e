/*
 * Follows one holder through owned, borrowed and array pointers by counting the objects alive.
 */
#include "core/containers/ZoOwnedPtr.h"
#include "core/containers/ZoOwnership.h"

#include <gtest/gtest.h>

namespace
{
struct Counted
{
    Counted() { ++live; }
    ~Counted() { --live; }

    static inline int live = 0;
};
} // namespace

TEST(ZoOwnedPtr, DeletesOnlyWhatItOwns)
{
    Counted lent;
    ZoOwnedPtr<Counted> holder(new Counted);

    holder.Reset(holder.Get());
    EXPECT_EQ(Counted::live, 2);

    holder.Reset(&lent, ZoOwnership::Borrowed);
    EXPECT_EQ(Counted::live, 1);

    holder.ResetArray(new Counted[3]);
    ZoOwnedPtr<Counted> heir = std::move(holder);
    // The move left holder empty, so this deletes nothing. Release deletes what is owned, unlike
    // the member of that name in std::unique_ptr, and heir still knows that it holds an array.
    holder.Release();
    EXPECT_EQ(Counted::live, 4);

    heir.Release();
    EXPECT_EQ(Counted::live, 1);
}
