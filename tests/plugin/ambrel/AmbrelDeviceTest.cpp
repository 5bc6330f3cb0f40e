#include "plugin/ambrel/AmbrelDevice.h"

#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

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

TEST(AmbrelDevice, FallsBackToADefaultNameOrAMetersAlias)
{
    EXPECT_EQ(ReadDevice(L"zw:5", LR"("ident": {"name": "Hall"})").GetName(), L"Hall");
    EXPECT_EQ(ReadDevice(L"zw:5", L"").GetName(), L"Node_zw_5_");
    EXPECT_EQ(ReadDevice(L"1", kMeters, L"/5").GetName(), L"Power");
    EXPECT_EQ(ReadDevice(L"1", L"", L"/5").GetName(), L"");
}
