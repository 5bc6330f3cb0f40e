#pragma once

#include "core/containers/ZoOwnedPtrArray.h"
#include "core/formats/CParseJSON.h"
#include "plugin/ambrel/AmbrelDeviceUnits.h"
#include "plugin/ambrel/AmbrelNodeId.h"

// One device of an Ambrel server, a node or an endpoint of a node, as the server's device list described it.
// It owns its meter scales and keeps nothing of the reply that it was read from.
class AmbrelDevice
{
public:
    // Capabilities.
    static constexpr int kBinarySwitch = 1;
    static constexpr int kMultilevelSwitch = 2;
    static constexpr int kColorSwitch = 4;
    static constexpr int kMeter = 8;

    // An endpoint is read with the path of its node. A null description gives an empty device.
    AmbrelDevice(const CParseJSON::CNode* description, const ZoString& parentPath);
    // The copy stands alone: it has no parent path.
    AmbrelDevice(const AmbrelDevice& other);
    AmbrelDevice& operator=(const AmbrelDevice&) = delete;
    virtual ~AmbrelDevice() = default;

    [[nodiscard]] ZoString GetKey() const { return m_nodeId.GetPath(); }
    [[nodiscard]] const ZoString& GetName() const { return m_name; }
    [[nodiscard]] const AmbrelNodeId& GetNodeId() const { return m_nodeId; }
    [[nodiscard]] int GetCapabilities() const { return m_capabilities; }
    [[nodiscard]] const ZoOwnedPtrArray<AmbrelDeviceUnits>& GetMeters() const { return m_meters; }
    [[nodiscard]] const ZoString& GetMeterType() const { return m_meterType; }
    [[nodiscard]] const ZoString& GetParentPath() const { return m_parentPath; }

    // Whether it can be addressed and can do anything at all.
    [[nodiscard]] bool IsUsable() const { return m_nodeId.IsAddressable() && m_capabilities != 0; }

private:
    [[nodiscard]] bool IsEndpoint() const { return !m_parentPath.IsEmpty(); }
    void ParseCommandClasses(const CParseJSON::CNode& description);
    void ParseTypes(const CParseJSON::CNode& description);
    void ParseMeters(const CParseJSON::CNode& description);
    [[nodiscard]] ZoString GetFallbackName() const;

    ZoString m_name;
    AmbrelNodeId m_nodeId;
    int m_capabilities = 0;
    ZoOwnedPtrArray<AmbrelDeviceUnits> m_meters;
    ZoString m_meterType;
    ZoString m_parentPath;
};
