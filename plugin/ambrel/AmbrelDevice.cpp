#include "plugin/ambrel/AmbrelDevice.h"

#include "core/text/ZoNumberText.h"

namespace
{
struct CommandClass
{
    const wchar_t* name;
    int capability;
};

constexpr CommandClass kCommandClasses[] = {
    {L"switch_multilevel", AmbrelDevice::kMultilevelSwitch},
    {L"switch_binary", AmbrelDevice::kBinarySwitch},
    {L"switch_color", AmbrelDevice::kColorSwitch},
    {L"meter", AmbrelDevice::kMeter},
};

// An endpoint has its command classes and its types under one member; a node has one member for each.
constexpr const wchar_t* kEndpointMember = L"multi_channel_capability\\";
constexpr const wchar_t* kNodeClassesMember = L"node_info\\";
constexpr const wchar_t* kNodeTypesMember = L"protocol\\";
} // namespace

AmbrelDevice::AmbrelDevice(const CParseJSON::CNode* description, const ZoString& parentPath) : m_parentPath(parentPath)
{
    if (!description)
        return;

    const ZoString& key = description->GetName();
    m_nodeId = IsEndpoint() ? AmbrelNodeId(parentPath).WithEndpoint(key) : AmbrelNodeId(key);
    ParseCommandClasses(*description);
    ParseTypes(*description);

    m_name = description->GetValue(L"ident\\name");
    if (m_name.IsEmpty())
        m_name = GetFallbackName();
}

AmbrelDevice::AmbrelDevice(const AmbrelDevice& other)
    : m_name(other.m_name), m_nodeId(other.m_nodeId), m_capabilities(other.m_capabilities),
      m_meterType(other.m_meterType)
{
    for (const AmbrelDeviceUnits* units : other.m_meters)
        m_meters.Add(std::make_unique<AmbrelDeviceUnits>(*units));
}

void AmbrelDevice::ParseCommandClasses(const CParseJSON::CNode& description)
{
    const ZoString path = ZoString(IsEndpoint() ? kEndpointMember : kNodeClassesMember) + L"cmdclasses";
    for (const CommandClass& commandClass : kCommandClasses)
    {
        if (description.HasValue(path, commandClass.name))
            m_capabilities |= commandClass.capability;
    }
    if ((m_capabilities & kMeter) != 0)
        ParseMeters(description);
}

void AmbrelDevice::ParseTypes(const CParseJSON::CNode& description)
{
    const ZoString member = IsEndpoint() ? kEndpointMember : kNodeTypesMember;
    const ZoString generic = description.GetValue(member + L"generic_type");
    const ZoString specific = description.GetValue(member + L"specific_type");

    if (generic.EqualsNoCase(L"switch_multilevel") || specific.EqualsNoCase(L"power_switch_multilevel"))
        m_capabilities |= kMultilevelSwitch;
    if (generic.EqualsNoCase(L"switch") || specific.EqualsNoCase(L"power_switch"))
        m_capabilities |= kBinarySwitch;
}

void AmbrelDevice::ParseMeters(const CParseJSON::CNode& description)
{
    m_meterType = description.GetValue(L"meter_supported\\meter");

    for (const ZoString& scale : description.GetValues(L"meter_supported\\scales"))
    {
        const auto read = [&](const wchar_t* member) {
            return description.GetValue(ZoString::Format(L"meter\\%s\\%s", scale, member));
        };
        const int size = ZoTextToInt(read(L"size"));
        if (scale.IsEmpty() || size < 1)
            continue;

        m_meters.Add(std::make_unique<AmbrelDeviceUnits>(AmbrelDeviceUnits{
            .scale = scale,
            .alias = read(L"alias"),
            .precision = ZoTextToInt(read(L"precision")),
            .size = size,
            .value = ZoString::ToDouble(read(L"value").c_str()),
        }));
    }
}

ZoString AmbrelDevice::GetFallbackName() const
{
    if (!IsEndpoint())
        return m_nodeId.GetDefaultName();

    for (const AmbrelDeviceUnits* units : m_meters)
    {
        if (!units->alias.IsEmpty())
            return units->alias;
    }
    return {};
}
