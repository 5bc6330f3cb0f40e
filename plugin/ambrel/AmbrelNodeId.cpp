/*
 * Splits a device address into prefix, node and endpoint, and joins the parts again for device
 * keys, request paths and default names.
 */
#include "plugin/ambrel/AmbrelNodeId.h"

void AmbrelNodeId::Parse(ZoString text)
{
    *this = AmbrelNodeId();
    text.Trim();
    text.TrimChar(L'/');
    text.TrimChar(L':');

    const int colon = text.Find(L':');
    const int slash = text.Find(L'/');
    // Refuses an empty node, as in "zw:/1" (colon 2, slash 3), and a slash before the colon, as in
    // "5/0:1".
    if (colon >= 0 && slash >= 0 && slash <= colon + 1)
        return;

    const int nodeStart = colon + 1;
    const int nodeEnd = slash >= 0 ? slash : text.GetLength();
    m_prefix = text.Left(colon);
    m_node = text.Mid(nodeStart, nodeEnd - nodeStart);
    m_endpoint = text.Mid(nodeEnd + 1);
}

bool AmbrelNodeId::IsAddressable() const
{
    // The prefix needs no test: its colon and the node share its path segment.
    return !m_node.IsEmpty() && !IsDotSegment(m_node) && !IsDotSegment(m_endpoint);
}

ZoString AmbrelNodeId::GetPath() const
{
    if (m_node.IsEmpty())
        return {};

    const ZoString prefix = m_prefix.IsEmpty() ? ZoString() : m_prefix + L':';
    const ZoString endpoint = m_endpoint.IsEmpty() ? ZoString() : ZoString(L"/") + m_endpoint;
    return ZoString::Format(L"/%s%s%s", prefix, m_node, endpoint);
}

ZoString AmbrelNodeId::GetRequestPath() const
{
    // Encoding the parts of a copy, not the joined path, keeps the separators literal.
    AmbrelNodeId encoded = *this;
    encoded.m_prefix.URLEncode();
    encoded.m_node.URLEncode();
    encoded.m_endpoint.URLEncode();
    return encoded.GetPath();
}

AmbrelNodeId AmbrelNodeId::WithEndpoint(const ZoString& key) const
{
    AmbrelNodeId node = *this;
    // Without this, "/5/1" with key "2" would parse to endpoint "1/2", since an endpoint runs from
    // the first slash to the end.
    node.m_endpoint.Empty();
    return AmbrelNodeId(node.GetPath() + L'/' + key);
}

ZoString AmbrelNodeId::GetDefaultName() const
{
    return ZoString::Format(L"Node_%s_%s_%s", m_prefix, m_node, m_endpoint);
}

bool IsDotSegment(const ZoString& text)
{
    return text == L"." || text == L"..";
}
