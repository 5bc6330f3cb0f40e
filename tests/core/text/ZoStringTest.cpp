/*
 * Exercises a wide string whose copies share one block until somebody writes. Most editing tests
 * are tables of before, edit and after that go through ExpectEdits, which runs each row on an
 * unshared and on a shared string, so that a row checks the result and the copying together. Block
 * identity is judged by comparing character addresses. A second string manager built on the same
 * heap shows which module's memory a string ends up in. The remaining tests read without editing,
 * or feed large inputs whose cost would explode if the work per character grew with the length.
 */
#include "core/text/ZoString.h"

#include "core/containers/ZoStringArray.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

using namespace std::string_view_literals;
using testing::ElementsAre;

namespace
{
// Compares addresses, not text: two strings that both read "abc" but own separate blocks do not
// share.
bool Shares(const ZoString& a, const ZoString& b)
{
    return a.c_str() == b.c_str();
}

// One table row. ExpectEdits calls apply twice, so an edit must not depend on state left by its
// first run; expectations inside it are checked both times.
struct Edit
{
    const wchar_t* before;
    std::function<void(ZoString&)> apply;
    const wchar_t* after;
};

// Runs each edit on a private and on a shared string. The other holder must not see it, and an edit that changes
// nothing must not copy.
void ExpectEdits(std::initializer_list<Edit> edits)
{
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(testing::Message() << edit.before << " -> " << edit.after);
        ZoString alone = edit.before;
        edit.apply(alone);
        EXPECT_EQ(alone, edit.after);
        // Reading at index GetLength() checks that the terminator moved with the length. After
        // "abcd" becomes "ad", index 2 must hold NUL and not the old "c".
        EXPECT_EQ(alone[alone.GetLength()], L'\0');

        // The const holder keeps the block referenced, so the edit below has to detach before it
        // writes.
        const ZoString other = edit.before;
        ZoString shared = other;
        edit.apply(shared);
        EXPECT_EQ(shared, edit.after);
        EXPECT_EQ(other, edit.before);
        // Sharing must survive exactly when the text is unchanged. SetAt(3) on "abc" is out of
        // range and must leave both on one block, while SetAt(1) must have split them.
        EXPECT_EQ(Shares(shared, other), other == edit.after);
    }
}

// Stands for the string manager of another module, and counts the blocks that have not come back to it.
class ForeignManager final : public IZoStringManager
{
public:
    using IZoStringManager::Create;

    ForeignManager()
    {
        // An empty string normally gets the common empty block, for which the override below
        // returns m_empty, still null at this point. Forcing a block yields real memory that this
        // manager can claim.
        m_empty = Create(nullptr, 0, {.forceBlock = true});
        // Strings that let go of the empty block must not free it, however many of them come and
        // go; the destructor does that.
        ZoStringBlock::Of(m_empty).references = ZoStringBlock::kPermanent;
    }

    ~ForeignManager()
    {
        // The forced block was counted by Claim in the constructor, so it is freed here before the
        // count is checked. Strings that use this manager have to be gone by then.
        Free(&ZoStringBlock::Of(m_empty));
        EXPECT_EQ(m_blockCount, 0);
    }

    // Makes an ordinary string and relabels its block in place. GetBuffer(-1) gives writable
    // access to the characters, and ReleaseBuffer ends the lock so that the result can be shared
    // again. Relabelling works because Free passes blocks on to the common heap.
    ZoString MakeString(const wchar_t* text)
    {
        ZoString string = text;
        Claim(string.GetBuffer(-1));
        string.ReleaseBuffer();
        return string;
    }

    // Reads the manager recorded in the block's header. The const_cast merely suits the parameter
    // of Of; nothing is written.
    bool HasMade(const ZoString& string) const
    {
        return ZoStringBlock::Of(const_cast<wchar_t*>(string.c_str())).manager == this;
    }

    // Lets the common heap do the work and then takes over the result. The heap's empty block
    // belongs to everybody, so it is swapped for m_empty and not counted.
    wchar_t* Create(const wchar_t* source, int sourceLength, int capacity, bool forceBlock, bool exactLength,
                    bool useCache) override
    {
        wchar_t* characters = m_heap.Create(source, sourceLength, capacity, forceBlock, exactLength, useCache);
        return characters == m_heap.GetEmpty() ? m_empty : Claim(characters);
    }

    void Free(ZoStringBlock* block) override
    {
        --m_blockCount;
        m_heap.Free(block);
    }

    wchar_t* GetEmpty() override { return m_empty; }

    // ZoString itself calls none of these.
    ZoStringBlock* Allocate(int, bool) override { return nullptr; }
    wchar_t* AllocateEmpty() override { return nullptr; }
    wchar_t* AllocateZeroed(int) override { return nullptr; }
    wchar_t* CreateFromLatin1(const char*) override { return nullptr; }

private:
    // Returns its argument so that Create can pass the result straight on. Each call must be
    // matched by one Free, or the destructor's check fails.
    wchar_t* Claim(wchar_t* characters)
    {
        ZoStringBlock::Of(characters).manager = this;
        ++m_blockCount;
        return characters;
    }

    ZoStringGlobals& m_heap = ZoStringGlobals::GetInstance();
    // Includes the forced empty block, so it stands at 1 once the constructor is done.
    int m_blockCount = 0;
    wchar_t* m_empty = nullptr;
};
} // namespace

TEST(ZoString, CopiesShareAndEmptyOnesUseThePermanentBlock)
{
    const ZoString text = L"text";
    ZoString copy = text;
    EXPECT_TRUE(Shares(copy, text));
    // A slice that covers the whole string and a concatenation that adds nothing both hand back
    // the same block.
    EXPECT_TRUE(Shares(text.Left(4), text));
    EXPECT_TRUE(Shares(text + nullptr, text));

    const ZoString moved = std::move(copy);
    EXPECT_TRUE(Shares(moved, text));
    // The string moved from is left on the empty block, so it can still be read and assigned.
    EXPECT_TRUE(Shares(copy, ZoString()));
    // With a pointer and a length, the text ends at the first NUL, so this string is empty despite
    // its length of 2. A string view keeps embedded NULs, as SlicesAreClamped shows.
    EXPECT_TRUE(Shares(ZoString(L""), ZoString(L"\0a", 2)));
}

TEST(ZoString, EmptyingKeepsAPrivateBlockAndLetsGoOfASharedOne)
{
    ZoString text = L"text";
    ZoString copy = text;
    const ZoString empty;
    // The block still belongs to text as well, so copy cannot empty it in place and moves to the
    // permanent one.
    copy = empty;
    EXPECT_TRUE(Shares(copy, empty));

    const wchar_t* block = text.c_str();
    // By now text is the sole holder: it keeps its block for reuse and just becomes empty.
    text = empty;
    EXPECT_EQ(text.c_str(), block);
    EXPECT_TRUE(text.IsEmpty());
    // Copying an empty string takes the permanent block, so the private one stays private.
    EXPECT_TRUE(Shares(ZoString(text), empty));
}

TEST(ZoString, ALockedStringIsNeverSharedAndStaysLockedThroughAssignment)
{
    ZoString text = L"text";
    // The lock stays on until ReleaseBuffer. Whoever holds the raw pointer may write at any
    // moment, which would show through in a sharing copy, so copies have to be deep.
    text.GetBuffer(-1);
    EXPECT_FALSE(Shares(ZoString(text), text));

    const ZoString other = L"other";
    // Assignment copies the characters into the locked string instead of adopting the other block,
    // and leaves the lock on.
    text = other;
    EXPECT_FALSE(Shares(text, other));
    EXPECT_FALSE(Shares(ZoString(text), text));

    std::wcscpy(text.GetBuffer(20), L"abc");
    // Without an argument the length is measured up to the NUL: the string held the five
    // characters of "other" and now has three.
    text.ReleaseBuffer();
    EXPECT_EQ(text, L"abc");
    EXPECT_TRUE(Shares(ZoString(text), text));
}

// The host fills in strings of ours, and either module may be unloaded before the other.
TEST(ZoString, KeepsToTheManagerOfItsOwnModule)
{
    // Declared before the strings, and thus destroyed after them, so that their blocks are back
    // when its destructor counts.
    ForeignManager foreign;
    ZoString theirs = foreign.MakeString(L"theirs");
    ZoString ours = theirs;
    EXPECT_FALSE(foreign.HasMade(ours));

    // Even a temporary's block may not be stolen when it comes from another manager; the move has
    // to copy.
    ours = foreign.MakeString(L"moved");
    EXPECT_EQ(ours, L"moved");
    EXPECT_FALSE(foreign.HasMade(ours));

    // Covers assignment, a move from our manager, an edit that lengthens the text, growth and
    // emptying. The order counts: "a b" gives URLEncode a blank to expand.
    const std::function<void()> writes[] = {
        [&] { theirs = ours; },       [&] { theirs = ZoString(L"a b"); },
        [&] { theirs.URLEncode(); },  [&] { theirs += RepeatedText(L"x", 2000); },
        [&] { theirs = ZoString(); },
    };
    for (const auto& write : writes)
    {
        write();
        EXPECT_TRUE(foreign.HasMade(theirs)) << theirs.c_str();
    }
}

TEST(ZoString, CopiesLiveOnDifferentThreads)
{
    const ZoString original = RepeatedText(L"x", 100);
    const auto churn = [&original](wchar_t mark) {
        for (int round = 0; round < 5000; ++round)
        {
            // Both threads take and drop references to one block at once. If the count lost an
            // update, the block could be freed early or written in place, and original would no
            // longer read as it did.
            ZoString copy = original;
            copy.SetAt(0, mark);
            ASSERT_EQ(copy[0], mark);
        }
    };

    std::thread other(churn, L'a');
    churn(L'b');
    other.join();
    EXPECT_EQ(original, RepeatedText(L"x", 100));
}

// Positions out of range leave the text alone, while counts that are too large are clamped.
// Inserting at the length appends, but one place further does nothing.
TEST(ZoString, Edits)
{
    // U+FFFE is a byte order mark read the wrong way round, so the units after it are swapped:
    // 0x4100 becomes 0x0041, "A". In the line break row "\r\n" counts as one break but "\n\r" as
    // two, which gives "a|b||c|".
    ExpectEdits({
        {L"x", [](ZoString& s) { s.Set(L"\xFFFE\x4100", ZoByteOrderMark::Handled); }, L"A"},
        {L"x", [](ZoString& s) { s.Set(L"\xFEFFy", ZoByteOrderMark::Handled); }, L"y"},
        {L"x", [](ZoString& s) { s = nullptr; }, L""},
        {L"abc", [](ZoString& s) { s.SetAt(1, L'-'); }, L"a-c"},
        {L"abc", [](ZoString& s) { s.SetAt(3, L'-'); }, L"abc"},
        {L"abc", [](ZoString& s) { s.InsertChar(3, L'-'); }, L"abc-"},
        {L"abc", [](ZoString& s) { s.Insert(1, L"--"); }, L"a--bc"},
        {L"abc", [](ZoString& s) { s.Insert(4, L"--"); }, L"abc"},
        {L"abcd", [](ZoString& s) { s.Delete(1, 2); }, L"ad"},
        {L"abcd", [](ZoString& s) { s.Delete(1, INT_MAX); }, L"a"},
        {L"abcd", [](ZoString& s) { s.DeleteEnds(1, 2); }, L"b"},
        {L"abcd", [](ZoString& s) { s.DeleteEnds(-1, 0); }, L"abcd"},
        {L"abcd", [](ZoString& s) { s.DeleteEnds(INT_MAX, INT_MAX); }, L""},
        {L"aba", [](ZoString& s) { EXPECT_EQ(s.ReplaceChar(L'a', L'c'), 2); }, L"cbc"},
        {L"aba", [](ZoString& s) { EXPECT_EQ(s.ReplaceChar(L'a', L'a'), 0); }, L"aba"},
        {L"a\r\nb\n\rc\r", [](ZoString& s) { s.ReplaceLineBreaks(L"|"); }, L"a|b||c|"},
        {L"abc", [](ZoString& s) { s.ReplaceLineBreaks(L"|"); }, L"abc"},
        {L"1aB", &ZoString::MakeUpper, L"1AB"},
        {L"1aB", &ZoString::MakeLower, L"1ab"},
        {L"1ab", &ZoString::MakeLower, L"1ab"},
        {L" \ta b\r\n", &ZoString::Trim, L"a b"},
        {L"a b", &ZoString::Trim, L"a b"},
        {L"///a//", [](ZoString& s) { s.TrimChar(L'/'); }, L"a"},
        {L"///", [](ZoString& s) { s.TrimChar(L'/'); }, L""},
    });
}

TEST(ZoString, ArgumentsMayAliasTheString)
{
    // The argument lies in the block being edited, so it must still be readable after the block
    // grows or moves. Inserting "abc" into itself at 1 gives "a" + "abc" + "bc". ReplaceLineBreaks
    // must not search its own insertion, or the break within it would be replaced again.
    ExpectEdits({
        {L"abc", [](ZoString& s) { s += s; }, L"abcabc"},
        {L"abc", [](ZoString& s) { s.Insert(1, s); }, L"aabcbc"},
        {L"abc", [](ZoString& s) { s = std::move(*std::addressof(s)); }, L"abc"},
        {L"abc", [](ZoString& s) { s = s.c_str() + 1; }, L"bc"},
        {L"abc", [](ZoString& s) { s.AppendFormat(L"%s%s", s, s.c_str()); }, L"abcabcabc"},
        {L"abc", [](ZoString& s) { s.AppendItem(s); }, L"abc(3:abc)"},
        {L"abc", [](ZoString& s) { s.AppendFolder(s); }, L"abc\\abc\\"},
        {L"a\n", [](ZoString& s) { s.ReplaceLineBreaks(s); }, L"aa\n"},
    });

    // Too long for the block cache, which would hide a read of the freed block.
    ZoString text = RepeatedText(L"ab", 2000);
    // Doubles 4000 characters, which are both source and target.
    text.Insert(0, text);
    EXPECT_EQ(text, RepeatedText(L"ab", 4000));
}

TEST(ZoString, BuildsFolderPathsAndNumberedNames)
{
    // AppendFolder ends the path in one backslash and folds a run of them at the joint, yet keeps
    // the two that begin a server path. A suffix counts as a number with one to four digits and no
    // leading zero, so 9999 goes up to 10000 while 12345 is plain text and gets a new " (1)".
    ExpectEdits({
        {L"C:\\dir", [](ZoString& s) { s.AppendFolder(L"sub\\"); }, L"C:\\dir\\sub\\"},
        {L"C:\\\\\\", [](ZoString& s) { s.AppendFolder(L"\\"); }, L"C:\\"},
        {L"\\\\", [](ZoString& s) { s.AppendFolder(L"server"); }, L"\\\\server\\"},
        {L"", [](ZoString& s) { s.AppendFolder(L"sub"); }, L"sub\\"},
        {L"Report", &ZoString::IncrementNumberSuffix, L"Report (1)"},
        {L"Report (9999)", &ZoString::IncrementNumberSuffix, L"Report (10000)"},
        {L"Report(7)", &ZoString::IncrementNumberSuffix, L"Report(8)"},
        {L"Report (01)", &ZoString::IncrementNumberSuffix, L"Report (01) (1)"},
        {L"Report (12345)", &ZoString::IncrementNumberSuffix, L"Report (12345) (1)"},
        {L"Report ()", &ZoString::IncrementNumberSuffix, L"Report () (1)"},
    });
}

TEST(ZoString, SlicesAreClamped)
{
    const ZoString text = L"a.b/c";
    EXPECT_EQ(text.Left(0), L"");
    EXPECT_EQ(text.Right(-1), L"");
    EXPECT_EQ(text.Right(2), L"/c");
    // Start plus count would overflow an int here, so the count has to be limited by what remains.
    EXPECT_EQ(text.Mid(2, INT_MAX), L"b/c");
    EXPECT_EQ(text.Mid(9), L"");
    // The first argument is a set of characters, and the last one moves the cut: the first match
    // is the dot at 1, and one more character gives "a.". In the next line the slash at 3 is taken
    // in the same way.
    EXPECT_EQ(text.BeforeFirstOf(L"/.", ZoIfNoneFound::Empty, 1), L"a.");
    EXPECT_EQ(text.AfterLastOf(L"/.", ZoIfNoneFound::Empty, 1), L"/c");
    // An empty set matches nothing, so the second argument decides the result.
    EXPECT_EQ(text.BeforeFirstOf(L"", ZoIfNoneFound::Whole), text);
    EXPECT_EQ(text.AfterLastOf(L"?", ZoIfNoneFound::Empty), L"");
    EXPECT_EQ(ZoString(L"a\0b"sv).Right(2), L"\0b"sv);
}

TEST(ZoString, HashIgnoresCase)
{
    // Each character is lowercased, then added to the running hash times 65599: 97 * 65599 + 98 =
    // 6363201. Null hashes like an empty text, to 0.
    EXPECT_EQ(ZoString::HashNoCase(L"AB"), L'a' * 65599u + L'b');
    EXPECT_EQ(ZoString::HashNoCase(L"Name"), ZoString::HashNoCase(L"NAME"));
    EXPECT_EQ(ZoString::HashNoCase(nullptr), 0u);
}

TEST(ZoString, ReplaceMultiTakesTheEarliestMatchThenTheFirstPattern)
{
    // With keepFound the matched text stays in its own case and is merely wrapped, so "sUN"
    // becomes "[sUN]".
    constexpr ZoReplaceOptions kHighlight = {.caseSensitive = false, .keepFound = true, .prefix = L"[", .suffix = L"]"};
    ExpectEdits({
        {L"xabcx",
         [](ZoString& s) {
             // "ab" and "abc" both match at 1, ahead of "bc" at 2. "ab" is listed first and wins
             // although it is shorter, which leaves the "c".
             s.ReplaceMulti({{L"bc", L"0"}, {L"ab", L"1"}, {L"abc", L"2"}});
         },
         L"x1cx"},
        {L"aaa",
         [](ZoString& s) {
             // A null replacement deletes. Matches do not overlap, so the third "a" has no partner
             // and stays.
             EXPECT_EQ(s.ReplaceMulti({{L"aa", nullptr}}), 1);
         },
         L"a"},
        {L"abAb",
         [](ZoString& s) {
             // Replacements are not searched again, so two patterns can swap letters. The capital
             // stays because the default is case-sensitive.
             s.ReplaceMulti({{L"a", L"b"}, {L"b", L"a"}});
         },
         L"baAa"},
        {L"ab",
         [](ZoString& s) {
             // One empty pattern turns the whole call into a no-op, including the valid pair
             // before it.
             EXPECT_EQ(s.ReplaceMulti({{L"a", L"b"}, {L"", L"a"}}), 0);
         },
         L"ab"},
        {L"Sun sUN", [&](ZoString& s) { s.ReplaceMulti({{L"sun"}}, kHighlight); }, L"[Sun] [sUN]"},
    });
}

TEST(ZoString, FindsBetweenMarkers)
{
    const ZoString text = L"a(b(c)d)e";
    // Ranges exclude their end. The outer pair sits at 1 and 7, so nesting gives 2 to 7, "b(c)d";
    // without it the first closer, at 5, ends the range.
    EXPECT_EQ(text.FindBetween(L"(", L")", 0, {.nested = true}), ZoTextRange(2, 7));
    EXPECT_EQ(text.FindBetween(L"(", L")"), ZoTextRange(2, 5));
    EXPECT_EQ(text.FindBetween(L"(", L")", 2, {.includeMarkers = true}), ZoTextRange(3, 6));
    EXPECT_EQ(text.FindBetween(L"(", L"]"), std::nullopt);
    EXPECT_EQ(text.FindBetween(L"(", L")", 9), std::nullopt);
    // Markers match in any case. No line break follows "LAST:", so the text runs to the end.
    EXPECT_EQ(ZoString(L"A: 1\nLAST: 2").GetBetween(L"last:", L"\n", {.toEndIfUnclosed = true}), L" 2");
}

TEST(ZoString, RemovesClosedHTMLComments)
{
    const ZoString nested = L"a<!--b<!--c-->d-->e<!---->f<!--<!---->";
    // Ranges come in order of their start, the outer one before the one inside it. The opener at
    // 27 has no closer, and the complete comment within it is not reported either.
    EXPECT_THAT(nested.FindHTMLComments(), ElementsAre(ZoTextRange(1, 18), ZoTextRange(6, 14), ZoTextRange(19, 26)));
    ExpectEdits({
        {nested.c_str(), [](ZoString& s) { EXPECT_EQ(s.RemoveHTMLComments(), 3); }, L"aef<!--<!---->"},
        {L"a<!-->b", [](ZoString& s) { EXPECT_EQ(s.RemoveHTMLComments(), 0); }, L"a<!-->b"},
        {L"012345",
         [](ZoString& s) {
             // Overlapping ranges merge and the last is cut at the length: 1 to 4 and 5 to 6 go,
             // which leaves "0" and "4".
             s.RemoveRanges(ZoArray<ZoTextRange>{{1, 3}, {2, 4}, {5, 99}});
         },
         L"04"},
    });
}

TEST(ZoString, SearchesDegradeWithoutTheHost)
{
    TestHost::RemoveHostLibraries();
    ZoString text = L"aA<!--x-->";
    // Without the host's libraries this search matches exact case, so "A" is left and the count is
    // 1 instead of 2.
    EXPECT_EQ(text.ReplaceMulti({{L"a", L"b"}}, {.caseSensitive = false}), 1);
    EXPECT_EQ(text.RemoveHTMLComments(), 0);
    EXPECT_EQ(text.GetBetween(L"<", L">"), L"");
}

TEST(ZoString, HostileSearchesTakeLinearTime)
{
    // No time is measured: quadratic work on this many repeats shows as a test that hardly ends.
    constexpr int kCount = 400'000;
    for (const bool caseSensitive : {true, false})
    {
        ZoString text = RepeatedText(L"ab", kCount);
        // Every "a" starts a match of "ac" that fails, and every "b" is deleted. Moving the rest
        // of the text down at each deletion would be quadratic.
        EXPECT_EQ(text.ReplaceMulti({{L"ac", L"?"}, {L"b", L""}}, {.caseSensitive = caseSensitive}), kCount);
        EXPECT_TRUE(text == RepeatedText(L"a", kCount));
    }

    // The comments nest 400,000 deep, so one level of recursion for each would exhaust the stack.
    ZoString comments = RepeatedText(L"<!--", kCount) + RepeatedText(L"-->", kCount) + L"end";
    EXPECT_EQ(comments.RemoveHTMLComments(), kCount);
    EXPECT_EQ(comments, L"end");
}

TEST(ZoString, Tokenizes)
{
    using enum ZoTokenKind;
    using testing::FieldsAre;
    // An apostrophe belongs to a word only between its letters, whereas a hyphen may begin one.
    // The last field is the offset where the token starts.
    EXPECT_THAT(ZoString(L"it's  42-ok! 'a").Tokenize(),
                ElementsAre(FieldsAre(L"it's", Word, 0), FieldsAre(L"  ", Whitespace, 4), FieldsAre(L"42", Digits, 6),
                            FieldsAre(L"-ok", Word, 8), FieldsAre(L"!", Other, 11), FieldsAre(L" ", Whitespace, 12),
                            FieldsAre(L"'", Other, 13), FieldsAre(L"a", Word, 14)));
    EXPECT_TRUE(ZoString().Tokenize().IsEmpty());

    // Any position within a token finds all of it. On the blank at 4, or at the length 9, the
    // answer is an empty token at the position asked for.
    const ZoString text = L"ab-c 1234";
    EXPECT_THAT(text.GetTokenAt(8), testing::FieldsAre(L"1234", Digits, 5));
    EXPECT_THAT(text.GetTokenAt(3), testing::FieldsAre(L"ab-c", Word, 0));
    EXPECT_THAT(text.GetTokenAt(4), testing::FieldsAre(L"", None, 4));
    EXPECT_THAT(text.GetTokenAt(9), testing::FieldsAre(L"", None, 9));
}
