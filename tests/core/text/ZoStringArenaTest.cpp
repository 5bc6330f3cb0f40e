#include "core/text/ZoStringArena.h"

#include "core/text/ZoString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace std::string_view_literals;

namespace
{
IZoStringManager* GetManager(const ZoString& text)
{
    return ZoStringBlock::Of(const_cast<wchar_t*>(text.c_str())).manager;
}
} // namespace

// The arena goes with its last block, whenever that is; in the checked build a block read after it went faults.
TEST(ZoStringArena, StaysWhileItsBlocksAreHeld)
{
    std::optional<ZoString> kept;
    {
        const ZoStringArena::Hold arena = ZoStringArena::Make();
        kept.emplace(L"Kitchen"sv, *arena);
        const ZoString big(std::wstring(5000, L'x'), *arena);
        EXPECT_EQ(GetManager(*kept), arena.get());
        EXPECT_EQ(big.GetLength(), 5000);

        // Any other string's copy is its own, in the module's manager, and may outlive the arena.
        const ZoString copy = *kept;
        EXPECT_NE(copy.c_str(), kept->c_str());
        EXPECT_EQ(GetManager(copy), &ZoStringGlobals::GetInstance());
    }
    EXPECT_EQ(*kept, L"Kitchen");
    kept->Append(L" light");
    EXPECT_EQ(*kept, L"Kitchen light");
}

TEST(ZoStringArena, APermanentBlockIsNeverCountedOrShared)
{
    const ZoStringArena::Hold arena = ZoStringArena::Make();
    const ZoString permanent = ZoString::TakeBlock(arena->MakePermanent(L"Living room"));
    {
        const ZoString inArena(permanent, *arena);
        const ZoString inModule = permanent;
        EXPECT_NE(inArena.c_str(), permanent.c_str());
        EXPECT_NE(inModule.c_str(), permanent.c_str());
        EXPECT_EQ(inArena, L"Living room");
        EXPECT_EQ(inModule, L"Living room");
    }
    const ZoStringBlock& block = ZoStringBlock::Of(const_cast<wchar_t*>(permanent.c_str()));
    EXPECT_TRUE(block.IsPermanent());
}
