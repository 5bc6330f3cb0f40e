#include "ui/report/ZoListEditValue.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
constexpr wchar_t kEmptyValue[] = L"(4:ZoLD)(1:1)(1:1)";

ZoListEditValue ValueOf(const ZoString& entries)
{
    ZoListEditValue value;
    EXPECT_TRUE(value.Parse(kEmptyValue + entries));
    return value;
}

ZoStringArray NumberedChoices(int count)
{
    ZoStringArray choices;
    for (int number = 0; number < count; ++number)
        choices.Add(ZoString::FromInt64(number));
    return choices;
}

TEST(ZoListEditValue, ReadsWhatIsSoundAndWritesItBack)
{
    const struct
    {
        const wchar_t* text;
        bool isValue;
        const wchar_t* written;
    } cases[] = {
        {L"(4:ZoLD)(1:1)(1:0)(4:Rock)(1:1)(5:(1:x))(2:-7)(0:)(1:2)", true, nullptr},
        {L"(4:ZoLD)(1:1)", true, kEmptyValue},
        {L"(4:ZoLD)(1:1)(0:)", true, kEmptyValue},
        {L"(4:ZoLD)(1:1)(1:5)(1:a)(0:)", true, L"(4:ZoLD)(1:1)(1:1)(1:a)(1:0)"},
        {L"(4:ZoLD)(1:1)(1:1)(4:Rock)", true, kEmptyValue},
        {L"(4:ZoLD)(1:1)(1:1)(1:a)(1:1)(9:b)(1:1)", true, L"(4:ZoLD)(1:1)(1:1)(1:a)(1:1)"},
        {L"(4:ZoLD)(1:1)(1:1)(1:a)(1:1", true, kEmptyValue},
        {L"(4:ZoLD)(1:2)(1:0)", false, kEmptyValue},
        {L"(4:ZoLD)(0:)(1:0)", false, kEmptyValue},
        {L"(4:ZOLD)(1:1)", false, kEmptyValue},
        {L"Rock;Jazz", false, kEmptyValue},
        {L"", false, kEmptyValue},
    };
    for (const auto& [text, isValue, written] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(text));
        ZoListEditValue value;
        value.Parse(L"(4:ZoLD)(1:1)(1:0)(5:Stale)(1:1)");
        EXPECT_EQ(value.Parse(text), isValue);
        EXPECT_EQ(value.ToText(), written ? written : text);
    }

    int position = 0;
    EXPECT_TRUE(IsListEditValue(kEmptyValue, &position));
    EXPECT_EQ(position, 13);
}

TEST(ZoListEditValue, MergesTheChoicesThatItLacksInAnyCase)
{
    ZoListEditValue value = ValueOf(L"(4:rock)(1:1)");
    value.MergeChoices({L"Jazz", L"JAZZ", L"Rock"});
    EXPECT_EQ(value.ToText(), ValueOf(L"(4:rock)(1:1)(4:Jazz)(1:0)").ToText());
}

TEST(ZoListEditValue, MergesNothingBeyondAThousand)
{
    ZoListEditValue value;
    value.MergeChoices(NumberedChoices(1001));
    EXPECT_EQ(value.GetEntries().GetCount(), 0);
    value.MergeChoices(NumberedChoices(1000));
    value.MergeChoices({L"one more"});
    EXPECT_EQ(value.GetEntries().GetCount(), 1001);
    value.MergeChoices({L"too many"});
    EXPECT_EQ(value.GetEntries().GetCount(), 1001);
}
} // namespace
