#include "core/files/ZoFilename.h"

#include "core/formats/CXMLDocument.h"

namespace
{
constexpr ZoTextView kXMLFNPrefix = L"<XMLFN version=";
constexpr const wchar_t* kXMLFNVersion = L"1.0";
constexpr const wchar_t* kPathItemName = L"Filename";
constexpr int kLongestExtension = 5;

// The host's reader expects the name as it stands, and only the value escaped.
void AppendXMLFNItem(ZoString& text, const ZoString& name, ZoString value)
{
    value.XMLEncode(ZoXMLEscape::kQuote | ZoXMLEscape::kControls);
    text.AppendFormat(LR"(<Item Name="%s">%s</Item>)", name, value);
}
} // namespace

ZoFilename::ZoFilename(const wchar_t* text) : ZoFilename(ZoString(text)) {}

ZoFilename::ZoFilename(const ZoString& text) : m_path(text)
{
    Parse(/*clearProperties=*/false);
}

void ZoFilename::Parse(bool clearProperties)
{
    if (clearProperties)
        m_properties.RemoveAll();

    if (IsXMLFNText(m_path.c_str()))
        ParseXMLFN();
    else
        ParsePostExtensionData();
}

ZoString ZoFilename::GetText() const
{
    if (m_properties.IsEmpty())
        return m_path;

    ZoString text = ZoString::Format(LR"(<XMLFN version="%s">)", kXMLFNVersion);
    AppendXMLFNItem(text, kPathItemName, m_path);
    for (const auto& [name, value] : m_properties)
        AppendXMLFNItem(text, name, value);
    return text + L"</XMLFN>";
}

void ZoFilename::ParseXMLFN()
{
    // Whether the text is well-formed does not matter: what the parser recognises is used.
    CXMLDocument document(XMLNameCase::Ignore);
    document.SetDoc(m_path);
    m_path.Empty();

    const int root = document.FindElem(0, 0, L"XMLFN");
    if (root == 0 || document.GetAttrib(root, L"version") != kXMLFNVersion)
        return;

    for (int item = document.FindElem(root, 0, L"Item"); item != 0; item = document.FindElem(root, item, L"Item"))
    {
        const ZoString name = document.GetAttrib(item, L"Name");
        if (name.EqualsNoCase(kPathItemName))
            m_path = document.GetData(item);
        else
            m_properties.SetString(name, document.GetData(item));
    }
}

void ZoFilename::ParsePostExtensionData()
{
    if (IsURL() || m_path.EndsWithBackslash())
        return;

    const int semicolon = m_path.ReverseFind(L';');
    const int dot = m_path.ReverseFind(L'.');
    const int extensionLength = semicolon - dot - 1;
    if (dot < 0 || extensionLength < 1 || extensionLength > kLongestExtension)
        return;

    m_properties.SetString(L"PostExtensionData", m_path.Mid(semicolon + 1));
    m_path = m_path.Left(semicolon);
}

bool IsXMLFNText(const wchar_t* text)
{
    return (text != nullptr) &&
           ZoStringGlobals::CompareNoCaseN(text, kXMLFNPrefix.data(), kXMLFNPrefix.GetLength()) == 0;
}
