#include "plugin/ambrel/AmbrelDevice.h"

#include "core/text/ZoNumberText.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
AmbrelDevice ReadDevice(const wchar_t* key, const wchar_t* members, const wchar_t* parentPath = L"")
{
    CParseJSON json;
    int position = 0;
    CParseJSON::ParseObject(ZoString::Format(LR"({"%s": {%s}})", key, members), position, json.GetRoot());
    return AmbrelDevice(json.GetRoot().FindChild(key), parentPath);
}

constexpr const wchar_t* kMeters = LR"(
    "multi_channel_capability": {"cmdclasses": ["meter"]},
    "meter_supported": {"meter": "electric", "scales": ["kWh", "", "V", "W", "A"]},
    "meter": {"kWh": {"precision": 2, "size": 4, "value": 12.25},
              "V": {"size": 0, "alias": "Voltage"},
              "W": {"precision": 1, "size": 2, "value": "7,5", "alias": "Power"}})";
} // namespace

TEST(AmbrelNodeId, SplitsAnAddressAndWritesItsPath)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* path;
        const wchar_t* defaultName;
    } cases[] = {
        {L"zw:5/1", L"/zw:5/1", L"Node_zw_5_1"},
        {L"5", L"/5", L"Node__5_"},
        {L" /zw:5/ ", L"/zw:5", L"Node_zw_5_"},
        {L":5/2:", L"/5/2", L"Node__5_2"},
        {L"5/1:zw", L"", L"Node___"},
        {L"zw:/1", L"", L"Node___"},
        {L"", L"", L"Node___"},
    };
    for (const auto& [text, path, defaultName] : cases)
    {
        EXPECT_EQ(AmbrelNodeId(text).GetPath(), path) << text;
        EXPECT_EQ(AmbrelNodeId(text).GetDefaultName(), defaultName) << text;
    }
}

TEST(AmbrelDevice, TakesItsCapabilitiesFromCommandClassesAndTypes)
{
    const struct
    {
        const wchar_t* members;
        const wchar_t* parentPath;
        int capabilities;
    } cases[] = {
        {LR"("node_info": {"cmdclasses": ["basic", "SWITCH_BINARY", "switch_color"]})", L"", 1 | 4},
        {LR"("node_info": {"cmdclasses": ["switch_multilevel", "meter"]})", L"", 2 | 8},
        {LR"("protocol": {"generic_type": "Switch", "specific_type": "power_switch_multilevel"})", L"", 1 | 2},
        {LR"("multi_channel_capability": {"generic_type": "switch_multilevel"})", L"/5", 2},
        {LR"("multi_channel_capability": {"specific_type": "power_switch"})", L"/5", 1},
        {LR"("multi_channel_capability": {"cmdclasses": ["switch_binary"]})", L"", 0},
        {LR"("node_info": {"cmdclasses": ["switch_binary"]})", L"/5", 0},
    };
    for (const auto& [members, parentPath, capabilities] : cases)
        EXPECT_EQ(ReadDevice(L"1", members, parentPath).GetCapabilities(), capabilities) << members;
}

TEST(AmbrelDevice, AnEndpointStaysWithItsNode)
{
    EXPECT_EQ(ReadDevice(L"1", L"", L"/zw:10").GetKey(), L"/zw:10/1");
    EXPECT_EQ(ReadDevice(L"2", L"", L"/zw:100/0").GetKey(), L"/zw:100/2");
}

TEST(AmbrelDevice, KeepsTheScalesThatHaveASizeAndCopiesThem)
{
    const AmbrelDevice original = ReadDevice(L"1", kMeters, L"/5");
    const AmbrelDevice device(original);

    EXPECT_EQ(device.GetMeterType(), L"electric");
    ASSERT_EQ(device.GetMeters().GetCount(), 2);
    EXPECT_EQ(device.GetMeters()[0]->value, 12.25);
    const AmbrelDeviceUnits& power = *device.GetMeters()[1];
    EXPECT_EQ(std::tuple(power.scale, power.precision, power.size, power.value), std::tuple(L"W", 1, 2, 7.5));
    EXPECT_EQ(original.GetParentPath(), L"/5");
    EXPECT_EQ(device.GetParentPath(), L"");
}

TEST(AmbrelDevice, ReadsEachScaleAtItsPathHoweverManyThereAre)
{
    // Enough scales for the meter to be searched through an index, with names that differ only in case, that repeat,
    // that hold a backslash and so lead further down, or that name nothing.
    std::wstring scales = LR"("W", "w", "W", "a\\b", "a\\", "missing")";
    std::wstring readings = LR"("w": {"size": 1, "value": 1}, "W": {"size": 2, "value": 2}, "a": {"b": {"size": 3},
        "": {"size": 4}, "size": 9}, "a\\b": {"size": 5})";
    for (int index = 0; index < 30; ++index)
    {
        const std::wstring name = L'"' + std::to_wstring(index) + L'"';
        scales += L", " + name;
        readings += L", " + name + LR"(: {"size": )" + std::to_wstring(index) + LR"(, "alias": "Alias)" +
                    std::to_wstring(index) + L"\"}";
    }
    const ZoString text = ZoString::Format(LR"({"1": {"node_info": {"cmdclasses": ["meter"]},
        "meter_supported": {"scales": [%s]}, "meter": {%s}}})",
                                           scales.c_str(), readings.c_str());
    CParseJSON json;
    int position = 0;
    CParseJSON::ParseObject(text, position, json.GetRoot());
    const AmbrelDevice device(json.GetRoot().FindChild(L"1"), L"");

    // Each stored scale reads what the reader's own look-up of its path gives.
    std::vector<std::tuple<std::wstring, int, std::wstring>> expected;
    for (const ZoString& scale : json.GetRoot().GetValues(L"1\\meter_supported\\scales"))
    {
        const auto read = [&](const wchar_t* member) {
            return json.GetRoot().GetValue(ZoString::Format(L"1\\meter\\%s\\%s", scale, member));
        };
        if (const int size = ZoTextToInt(read(L"size")); size >= 1)
            expected.emplace_back(scale.c_str(), size, read(L"alias").c_str());
    }
    std::vector<std::tuple<std::wstring, int, std::wstring>> read;
    for (const AmbrelDeviceUnits* units : device.GetMeters())
        read.emplace_back(units->scale.c_str(), units->size, units->alias.c_str());
    EXPECT_EQ(read, expected);
    ASSERT_GE(read.size(), 5U);
    EXPECT_EQ(std::get<1>(read[0]), 1);
    EXPECT_EQ(std::get<1>(read[3]), 3);
    EXPECT_EQ(std::get<1>(read[4]), 4);
}

TEST(AmbrelDevice, FallsBackToADefaultNameOrAMetersAlias)
{
    EXPECT_EQ(ReadDevice(L"zw:5", LR"("ident": {"name": "Hall"})").GetName(), L"Hall");
    EXPECT_EQ(ReadDevice(L"zw:5", L"").GetName(), L"Node_zw_5_");
    EXPECT_EQ(ReadDevice(L"1", kMeters, L"/5").GetName(), L"Power");
    EXPECT_EQ(ReadDevice(L"1", L"", L"/5").GetName(), L"");
}
