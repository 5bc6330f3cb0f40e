#include "plugin/ambrel/AmbrelDevice.h"

#include "core/containers/ZoOwnedPtrMap.h"
#include "core/text/ZoNumberText.h"
#include "core/text/ZoStringGlobals.h"

#include <cstdint>
#include <string_view>

namespace
{
using CNode = CParseJSON::CNode;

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

// Compares names as the reader's look-ups do, ignoring case. The names are views of the tree's own texts.
struct MemberNameTraits
{
    using Argument = std::wstring_view;
    static constexpr bool kKeepsHash = true;

    static std::uint32_t Hash(std::wstring_view name) { return static_cast<std::uint32_t>(ZoString::HashNoCase(name)); }

    static bool IsEqual(std::wstring_view a, std::wstring_view b)
    {
        return a.size() == b.size() && ZoStringGlobals::CompareNoCase(a, b) == 0;
    }
};

// Finds members as the reader's look-ups find them: names ignore case, and the first child of a name is the one. A
// device's meter is searched once for each scale that the device lists, so a node with more than a few children is
// searched through an index of them, made on its first search: a device then costs in proportion to its description,
// however many scales it has and however they are named.
class MemberFinder
{
public:
    [[nodiscard]] const CNode* FindChild(const CNode& node, std::wstring_view name)
    {
        if (node.GetChildren().size() <= kSearchedInTurn)
            return node.FindChild(name);

        ChildIndex* index = m_indexes.Lookup(&node);
        if (!index)
        {
            auto made = std::make_unique<ChildIndex>();
            for (const CNode* child : node.GetChildren())
            {
                const CNode*& first = made->LookupOrAdd(child->GetName().View());
                if (!first)
                    first = child;
            }
            index = made.get();
            m_indexes.SetAt(&node, std::move(made));
        }
        const CNode* const* found = index->Lookup(name);
        return found ? *found : nullptr;
    }

    // The node that names separated by backslashes lead to from `node`, or null. Every name counts, an empty one too.
    [[nodiscard]] const CNode* Walk(const CNode& node, std::wstring_view path)
    {
        const CNode* reached = &node;
        for (std::size_t start = 0;;)
        {
            const std::size_t end = path.find(L'\\', start);
            reached = FindChild(*reached, path.substr(start, end - start));
            if (!reached || end == std::wstring_view::npos)
                return reached;
            start = end + 1;
        }
    }

private:
    // Up to this many children, a search costs no more than an index would.
    static constexpr std::size_t kSearchedInTurn = 16;

    using ChildIndex = ZoMap<std::wstring_view, const CNode*, MemberNameTraits>;

    ZoOwnedPtrMap<const CNode*, ChildIndex> m_indexes;
};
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

    // Each scale's readings stand under its name in the meter, which may itself hold backslashes, and so steps.
    const CNode* const meter = description.FindChild(L"meter");
    MemberFinder finder;
    for (const ZoString& scale : description.GetValues(L"meter_supported\\scales"))
    {
        if (scale.IsEmpty() || !meter)
            continue;

        const CNode* const readings = finder.Walk(*meter, scale.View());
        const auto read = [&](const wchar_t* member) {
            const CNode* const reading = readings ? finder.FindChild(*readings, member) : nullptr;
            return reading ? reading->GetValue() : ZoString();
        };
        const int size = ZoTextToInt(read(L"size"));
        if (size < 1)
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
