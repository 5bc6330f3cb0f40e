#pragma once

#include "core/text/ZoString.h"

// The address of an Ambrel device, written "prefix:node/endpoint". Prefix and endpoint are optional; a text that is no
// address leaves all three parts empty.
class AmbrelNodeId
{
public:
    AmbrelNodeId() = default;
    explicit AmbrelNodeId(const ZoString& text) { Parse(text); }

    void Parse(ZoString text);

    [[nodiscard]] const ZoString& GetPrefix() const { return m_prefix; }
    [[nodiscard]] const ZoString& GetNode() const { return m_node; }
    [[nodiscard]] const ZoString& GetEndpoint() const { return m_endpoint; }

    // Whether a request can name it. The parts come from the server, and "." or ".." would lead the request elsewhere.
    [[nodiscard]] bool IsAddressable() const;

    // A slash and the address; empty without a node.
    [[nodiscard]] ZoString GetPath() const;
    // The same with each part percent-encoded, for a URL.
    [[nodiscard]] ZoString GetRequestPath() const;

    // The address of one of this node's endpoints.
    [[nodiscard]] AmbrelNodeId WithEndpoint(const ZoString& key) const;

    [[nodiscard]] ZoString GetDefaultName() const;

private:
    ZoString m_prefix;
    ZoString m_node;
    ZoString m_endpoint;
};

// True for "." and "..", which no escaping keeps from being read as steps along a URL's path.
bool IsDotSegment(const ZoString& text);
