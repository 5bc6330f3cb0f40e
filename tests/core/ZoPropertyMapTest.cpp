/*
 * Checks a map from names to text values: typed access, merging and comparison, and its two saved
 * forms, an item list and XML. Most checks compare the debug text, which lists the entries in
 * bucket order rather than in the order they were added.
 */
#include "core/ZoPropertyMap.h"

#include "core/text/ZoNumberText.h"

#include <gtest/gtest.h>

namespace
{
ZoPropertyMap MakeBag(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> entries)
{
    ZoPropertyMap bag;
    for (const auto& [name, value] : entries)
        bag.SetString(name, value);
    return bag;
}

ZoString Describe(const ZoPropertyMap& bag)
{
    return bag.GetDebugText(L"[", L"]");
}
} // namespace

TEST(ZoPropertyMap, StoresTypedValuesAsText)
{
    ZoPropertyMap bag = MakeBag({{L"Mixed", L"12ab"}, {L"Prefixed", L"0x10"}});
    bag.SetInt64(L"Large", INT64_MAX);
    bag.SetDouble(L"Real", -1.25);
    bag.SetPointer(L"Pointer", &bag);

    // Names are matched without regard to case, and reading stops at the first character that is
    // no digit: 12ab gives 12, not the default 5.
    EXPECT_EQ(bag.GetInt(L"MIXED", 5), 12);
    EXPECT_EQ(bag.GetInt64(L"Large"), INT64_MAX);
    EXPECT_EQ(bag.GetString(L"Real"), L"-1.25");
    EXPECT_EQ(bag.GetDouble(L"Real"), -1.25);
    EXPECT_EQ(bag.GetPointer(L"Pointer"), &bag);
    EXPECT_EQ(bag.GetPointer(L"Prefixed"), reinterpret_cast<void*>(16));

    EXPECT_EQ(bag.GetInt(L"Missing", -5), -5);
    EXPECT_EQ(bag.GetDouble(L"Missing", 0.5), 0.5);
    EXPECT_EQ(bag.GetPointer(L"Missing", &bag), &bag);
}

TEST(ZoPropertyMap, AnEmptyValueIsKeptUnlessItAsksForRemoval)
{
    ZoPropertyMap bag = MakeBag({{L"a", L""}});
    EXPECT_EQ(bag.GetString(L"a", L"default"), L"");

    bag.SetString(L"A", L"", /*removeIfEmpty=*/true);
    EXPECT_FALSE(bag.Exists(L"a"));
    EXPECT_TRUE(bag.IsEmpty());
}

TEST(ZoPropertyMap, CopiesMergesAndCompares)
{
    ZoPropertyMap bag = MakeBag({{L"b", L"1"}, {L"c", L"2"}});
    const ZoPropertyMap copy = bag;
    // Copying or merging a bag into itself must not lose its entries.
    bag.Copy(bag);
    bag.Merge(bag);
    EXPECT_TRUE(bag.IsEqual(copy));

    bag.Merge(MakeBag({{L"C", L"3"}}));
    // Merging C replaces the value 2 but keeps the name as first spelled, c.
    EXPECT_EQ(Describe(bag), L"[b: 1][c: 3]");
    EXPECT_FALSE(bag.IsEqual(copy));
    EXPECT_TRUE(MakeBag({{L"x", L""}}).IsEqual(MakeBag({{L"y", L""}})));
}

TEST(ZoPropertyMap, SavesAnItemListInBucketOrder)
{
    // Of seven buckets, 'a' falls into the last and 'b' into the first.
    ZoString list = L"(1:x)";
    MakeBag({{L"a", L"one"}, {L"b", L""}}).SaveToItemList(list);
    MakeBag({{L"a", L"one"}}).SaveToItemList(list, /*withEntries=*/false);
    // Each item is its length, a colon and its text. After the old (1:x) come the count 2 and the
    // pairs b and a, then the count 0 of the save without entries.
    EXPECT_EQ(list, L"(1:x)(1:2)(1:b)(0:)(1:a)(3:one)(1:0)");

    ZoPropertyMap bag = MakeBag({{L"old", L"1"}});
    // Skips the five characters of (1:x); loading moves the position on to the first item it did
    // not use.
    int position = 5;
    bag.LoadFromItemList(list, position);
    EXPECT_EQ(Describe(bag), L"[b: ][a: one]");
    EXPECT_EQ(list.Mid(position), L"(1:0)");

    // The count promises far more than the list holds: loading stops at its end, and c, left
    // without a value, gets an empty one.
    bag.LoadFromItemList(L"(10:2147483647)(1:b)(1:1)(1:c)");
    EXPECT_EQ(Describe(bag), L"[b: 1][c: ]");
}

TEST(ZoPropertyMap, SavesAndLoadsXML)
{
    const ZoString head = ZoString::Format(L"<Bag version=\"1%c0\">\r\n", ZoGetDecimalSeparator());
    EXPECT_EQ(ZoPropertyMap().SaveXML(L"Bag", ZoPropertyMap::EmptyBag::Omitted, 1), L"");
    EXPECT_EQ(ZoPropertyMap().SaveXML(L"Bag", ZoPropertyMap::EmptyBag::Written, 1), head + L"</Bag>");

    const ZoString xml =
        MakeBag({{L"'", L"<&\"\x02"}, {L"b", L""}}).SaveXML(L"Bag", ZoPropertyMap::EmptyBag::Omitted, 1);
    // The control character is written as a question mark, so it does not survive the round trip.
    EXPECT_EQ(xml, head + L"<Item Name=\"b\"/>\r\n<Item Name=\"&apos;\">&lt;&amp;\"?</Item>\r\n</Bag>");

    ZoPropertyMap bag;
    EXPECT_TRUE(bag.LoadXML(xml, L"BAG", 1));
    EXPECT_EQ(Describe(bag), L"[b: ][': <&\"?]");

    // An Item nested in another element is passed over, and one without a Name is stored under the
    // empty name.
    EXPECT_TRUE(bag.LoadXML(L"<bag VERSION='1,0'><x><Item Name='deep'/></x><item>v</ITEM></bag>", L"Bag", 1));
    EXPECT_EQ(Describe(bag), L"[: v]");

    // A version that does not match also empties the bag.
    EXPECT_FALSE(bag.LoadXML(xml, L"Bag", 2));
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_FALSE(bag.LoadXML(xml, L"Other", 1));
    EXPECT_TRUE(bag.LoadXML(L"", L"Bag", 1));
}
