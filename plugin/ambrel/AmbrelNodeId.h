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

    const ZoString& GetPrefix() const { return m_prefix; }
    const ZoString& GetNode() const { return m_node; }
    const ZoString& GetEndpoint() const { return m_endpoint; }

    // Whether a request can name it. The parts come from the server, and "." or ".." would lead the request elsewhere.
    bool IsAddressable() const;

    // A slash and the address; empty without a node.
    ZoString GetPath() const;
    // The same with each part percent-encoded, for a URL.
    ZoString GetRequestPath() const;

    // The address of one of this node's endpoints.
    AmbrelNodeId WithEndpoint(const ZoString& key) const;

    ZoString GetDefaultName() const;

private:
    ZoString m_prefix;
    ZoString m_node;
    ZoString m_endpoint;
};

// True for "." and "..", which no escaping keeps from being read as steps along a URL's path.
bool IsDotSegment(const ZoString& text);
