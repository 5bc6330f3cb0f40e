#include "ui/edit/model/ZoEditCtrlSharedText.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kBlock = ZoEditCtrlSharedText::kBlockLength;

// No two neighbouring characters alike, so that a block put back one place off reads differently.
std::wstring MakeText(int length, int seed = 0)
{
    std::wstring text;
    for (int index = 0; index < length; ++index)
        text += static_cast<wchar_t>(L'A' + (index * 7 + seed) % 53);
    return text;
}

struct Edit
{
    int start;
    int end;
    int inserted;
};

std::wstring Apply(const std::wstring& text, const Edit& edit)
{
    return text.substr(0, edit.start) + MakeText(edit.inserted, edit.start + 1) + text.substr(edit.end);
}

ZoEditCtrlSharedText Apply(const ZoEditCtrlSharedText& shared, const std::wstring& text, const Edit& edit)
{
    return shared.Updated(Apply(text, edit), edit.start, static_cast<int>(text.size()) - edit.end);
}

std::set<const wchar_t*> GetBlockAddresses(const ZoEditCtrlSharedText& text)
{
    std::set<const wchar_t*> addresses;
    for (const ZoString& block : text.GetBlocks())
        addresses.insert(block.c_str());
    return addresses;
}
} // namespace

TEST(ZoEditCtrlSharedTextTest, AnEditAtOrAcrossTheEdgesOfBlocksReadsAsThePlainTextAndLeavesTheOldOneAsItWas)
{
    const std::wstring text = MakeText(5 * kBlock + 17);
    const ZoEditCtrlSharedText shared{std::wstring_view(text)};
    ASSERT_EQ(shared.ToString(), ZoString(text));
    ASSERT_GT(shared.GetBlocks().size(), 4u);

    std::vector<int> edges{0, static_cast<int>(text.size())};
    int edge = 0;
    for (const ZoString& block : shared.GetBlocks())
        edges.push_back(edge += block.GetLength());

    std::vector<Edit> edits;
    for (const int at : edges)
    {
        for (const int place : {at - 1, at, at + 1})
        {
            if (place < 0 || place > static_cast<int>(text.size()))
                continue;
            edits.push_back({place, place, 1});                                              // a key
            edits.push_back({place, std::min(place + 1, static_cast<int>(text.size())), 0}); // a deletion
            edits.push_back({std::max(place - 3, 0), std::min(place + kBlock + 5, static_cast<int>(text.size())),
                             2});                        // a selection that spans a block, typed over
            edits.push_back({place, place, 3 * kBlock}); // a long paste
        }
    }

    const std::set<const wchar_t*> before = GetBlockAddresses(shared);
    for (const Edit& edit : edits)
    {
        const ZoEditCtrlSharedText updated = Apply(shared, text, edit);
        ASSERT_EQ(updated.ToString(), ZoString(Apply(text, edit)))
            << "edit of " << edit.start << " to " << edit.end << " with " << edit.inserted;
        ASSERT_EQ(updated.GetLength(), static_cast<int>(Apply(text, edit).size()));

        // What the edit did not reach is shared: the blocks that it touched, and a neighbour at most on either side,
        // are new.
        std::size_t sharedBlocks = 0;
        for (const ZoString& block : updated.GetBlocks())
            sharedBlocks += before.contains(block.c_str()) ? 1 : 0;
        const std::size_t touched = (edit.end - edit.start) / kBlock + 4;
        EXPECT_GE(sharedBlocks + touched, shared.GetBlocks().size())
            << "edit of " << edit.start << " to " << edit.end << " with " << edit.inserted;
    }
    EXPECT_EQ(shared.ToString(), ZoString(text));
    EXPECT_EQ(GetBlockAddresses(shared), before);
}

TEST(ZoEditCtrlSharedTextTest, EveryTextOfALongRunOfEditsKeepsReadingAsItDid)
{
    std::mt19937 random(7);
    std::vector<std::wstring> plain{MakeText(3 * kBlock)};
    std::vector<ZoEditCtrlSharedText> shared{ZoEditCtrlSharedText(std::wstring_view(plain.back()))};
    for (int step = 0; step < 600; ++step)
    {
        const std::wstring& text = plain.back();
        const int length = static_cast<int>(text.size());
        // Now and then many edits in one place, which make and remake the blocks there.
        const int start = step % 50 < 20 ? std::min(kBlock, length) : static_cast<int>(random() % (length + 1));
        const int end = std::min(start + static_cast<int>(random() % 4 == 0 ? random() % 3000 : random() % 3), length);
        const Edit edit{start, end, static_cast<int>(random() % 3 == 0 ? random() % 500 : random() % 2)};
        shared.push_back(Apply(shared.back(), text, edit));
        plain.push_back(Apply(text, edit));
    }

    for (std::size_t index = 0; index < plain.size(); ++index)
        ASSERT_EQ(shared[index].ToString(), ZoString(plain[index])) << "text " << index;
    // Edits in one place leave no trail of small blocks.
    for (const ZoString& block : shared.back().GetBlocks())
        EXPECT_LE(block.GetLength(), kBlock);
    EXPECT_LE(shared.back().GetBlocks().size(), plain.back().size() / (kBlock / 4) + 2);
}

TEST(ZoEditCtrlSharedTextTest, TellsWhetherATextStandsAtAPlace)
{
    const std::wstring text = MakeText(2 * kBlock + 3);
    const ZoEditCtrlSharedText shared{std::wstring_view(text)};
    for (const int start : {0, kBlock - 2, kBlock, 2 * kBlock})
    {
        EXPECT_TRUE(shared.HasAt(start, std::wstring_view(text).substr(start, 3))) << start;
        EXPECT_FALSE(shared.HasAt(start, std::wstring_view(text).substr(start + 1, 3))) << start;
    }
    EXPECT_TRUE(shared.HasAt(static_cast<int>(text.size()), L""));
    EXPECT_FALSE(shared.HasAt(static_cast<int>(text.size()) - 1, L"xx"));
}
