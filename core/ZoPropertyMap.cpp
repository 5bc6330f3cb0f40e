#include "core/ZoPropertyMap.h"

#include "core/formats/CXMLDocument.h"
#include "core/text/ZoNumberText.h"

#include <algorithm>

namespace
{
constexpr const wchar_t* kItemElement = L"Item";
constexpr const wchar_t* kNameAttribute = L"Name";
constexpr const wchar_t* kVersionAttribute = L"version";

ZoString ToStoredText(double value)
{
    constexpr int kDecimals = 16;
    return ZoString::FromDouble(value, kDecimals, ZoTrailingZeros::Drop, 0, ZoDoubleFormat::kAlwaysPoint);
}
} // namespace

ZoPropertyMap::ZoPropertyMap(const ZoPropertyMap& other)
{
    StoreAll(other);
}

ZoPropertyMap& ZoPropertyMap::operator=(const ZoPropertyMap& other)
{
    Copy(other);
    return *this;
}

bool ZoPropertyMap::Exists(ZoTextView name) const
{
    return m_table && m_table->Contains(name);
}

ZoString ZoPropertyMap::GetString(ZoTextView name, ZoTextView defaultValue) const
{
    const ZoString* value = m_table ? m_table->Lookup(name) : nullptr;
    return value ? *value : ZoString(defaultValue);
}

int ZoPropertyMap::GetInt(ZoTextView name, int defaultValue) const
{
    return ZoTextToInt(GetString(name, ZoString::FromInt64(defaultValue)));
}

std::int64_t ZoPropertyMap::GetInt64(ZoTextView name, std::int64_t defaultValue) const
{
    return ZoTextToInt64(GetString(name, ZoString::FromInt64(defaultValue)));
}

double ZoPropertyMap::GetDouble(ZoTextView name, double defaultValue) const
{
    return ZoString::ToDouble(GetString(name, ToStoredText(defaultValue)).c_str());
}

void* ZoPropertyMap::GetPointer(ZoTextView name, void* defaultValue) const
{
    constexpr ZoTextView kHexPrefix = L"0x";
    const ZoString text = GetString(name, ZoString::FromPointer(defaultValue));
    const int firstDigit = text.StartsWith(kHexPrefix) ? kHexPrefix.GetLength() : 0;
    return reinterpret_cast<void*>(ZoHexTextToUInt64(text.c_str() + firstDigit));
}

void ZoPropertyMap::SetString(ZoTextView name, const ZoString& value, bool removeIfEmpty)
{
    if (removeIfEmpty && value.IsEmpty())
        Remove(name);
    else
        Store(name, value);
}

void ZoPropertyMap::SetInt(ZoTextView name, int value)
{
    SetString(name, ZoString::FromInt64(value));
}

void ZoPropertyMap::SetInt64(ZoTextView name, std::int64_t value)
{
    SetString(name, ZoString::FromInt64(value));
}

void ZoPropertyMap::SetPointer(ZoTextView name, const void* value)
{
    SetString(name, ZoString::FromPointer(value));
}

void ZoPropertyMap::SetDouble(ZoTextView name, double value)
{
    SetString(name, ToStoredText(value));
}

void ZoPropertyMap::RemoveAll()
{
    m_table.reset();
}

void ZoPropertyMap::Remove(ZoTextView name)
{
    if (m_table && m_table->Remove(name) && m_table->IsEmpty())
        m_table.reset();
}

void ZoPropertyMap::Copy(const ZoPropertyMap& other)
{
    if (&other == this)
        return;

    m_table.reset();
    StoreAll(other);
}

void ZoPropertyMap::Merge(const ZoPropertyMap& other)
{
    if (&other != this)
        StoreAll(other);
}

bool ZoPropertyMap::IsEqual(const ZoPropertyMap& other) const
{
    const auto isInOther = [&other](const Table::Entry& entry) { return entry.value == other.GetString(entry.key); };
    return &other == this || (GetCount() == other.GetCount() && std::all_of(begin(), end(), isInOther));
}

void ZoPropertyMap::SaveToItemList(ZoString& out, bool withEntries) const
{
    out.AppendItemInt(withEntries ? GetCount() : 0);
    if (!withEntries)
        return;

    for (const auto& [name, value] : *this)
    {
        out.AppendItem(name);
        out.AppendItem(value);
    }
}

void ZoPropertyMap::LoadFromItemList(const ZoString& text, int& position)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be one of the old values.
    const ZoString source = text;
    RemoveAll();

    for (int left = source.ReadItemInt(position, 0); left > 0; --left)
    {
        const int pairStart = position;
        const ZoString name = source.ReadItem(position).value_or(ZoString());
        const ZoString value = source.ReadItem(position).value_or(ZoString());

        // A damaged count may promise billions of pairs that are not there.
        if (position == pairStart)
            break;
        SetString(name, value);
    }
}

void ZoPropertyMap::LoadFromItemList(const ZoString& text)
{
    int position = 0;
    LoadFromItemList(text, position);
}

ZoString ZoPropertyMap::SaveXML(const ZoString& rootName, EmptyBag empty, double version) const
{
    if (empty == EmptyBag::Omitted && IsEmpty())
        return {};

    CXMLDocument items(XMLNameCase::Ignore);
    WriteXMLItems(items);
    return ZoString::Format(L"<%s %s=\"%.1f\">\r\n%s</%s>", rootName, kVersionAttribute, version, items.GetDoc(),
                            rootName);
}

bool ZoPropertyMap::LoadXML(const ZoString& text, const ZoString& rootName, double version)
{
    CXMLDocument document(XMLNameCase::Ignore);
    document.SetDoc(text);
    const int root = document.FindElem(0, 0, rootName);

    RemoveAll();
    if (document.GetDoc().IsEmpty())
        return true;
    if (root == 0 || ZoString::ToDouble(document.GetAttrib(root, kVersionAttribute).c_str()) != version)
        return false;

    document.SetPosition(root, 0);
    ReadXMLItems(document);
    return true;
}

void ZoPropertyMap::WriteXMLItems(CXMLDocument& document) const
{
    for (const auto& [name, value] : *this)
        document.SetAttrib(document.AddElem(kItemElement, value), kNameAttribute, name);
}

void ZoPropertyMap::ReadXMLItems(CXMLDocument& document)
{
    RemoveAll();

    const int parent = document.GetCurrentParent();
    while (const int item = document.FindElem(parent, document.GetCurrentElement(), kItemElement))
    {
        document.SetPosition(parent, item);
        SetString(document.GetAttrib(item, kNameAttribute), document.GetData(item));
    }
}

ZoString ZoPropertyMap::GetDebugText(const ZoString& prefix, const ZoString& suffix) const
{
    ZoString text;
    for (const auto& [name, value] : *this)
        text.AppendFormat(L"%s%s: %s%s", prefix, name, value, suffix);
    return text;
}

void ZoPropertyMap::Store(ZoTextView name, const ZoString& value)
{
    if (!m_table)
        m_table = std::make_unique<Table>();
    m_table->SetAt(name, value);
}

void ZoPropertyMap::StoreAll(const ZoPropertyMap& other)
{
    for (const auto& [name, value] : other)
        Store(name, value);
}
