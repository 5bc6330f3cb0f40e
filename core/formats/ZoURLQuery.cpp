#include "core/formats/ZoURLQuery.h"

namespace
{
constexpr const wchar_t* kValueOfLoneKey = L"1";

ZoString Decode(ZoString text)
{
    text.URLDecode(ZoPlusSign::AsBlank);
    return text;
}

// Servers know keys such as "filter[name]" as they are written, so only what would change the parse is encoded.
void AppendKey(ZoString& text, const ZoString& key)
{
    constexpr std::wstring_view kSyntaxCharacters = L"&=+%#?\x7F";
    for (const wchar_t c : key)
    {
        if (c <= L' ' || kSyntaxCharacters.find(c) != kSyntaxCharacters.npos)
            text.AppendPercentHex(c);
        else
            text.AppendChar(c);
    }
}
} // namespace

void ZoURLQuery::Parse(const ZoString& url)
{
    ZoStringArray pairs;
    pairs.Split(url.AfterLastOf(L"?", ZoIfNoneFound::Empty), L"&");

    m_keys.RemoveAll();
    m_values.RemoveAll();
    for (const ZoString& pair : pairs)
    {
        const int equals = pair.Find(L'=');
        m_keys.Add(Decode(equals < 0 ? pair : pair.Left(equals)));
        m_values.SetString(m_keys.GetLast(), equals < 0 ? kValueOfLoneKey : Decode(pair.Mid(equals + 1)));
    }
}

ZoString ZoURLQuery::GetText() const
{
    ZoString text;
    for (const ZoString& key : m_keys)
    {
        ZoString value = m_values.GetString(key);
        value.URLEncode();

        if (!text.IsEmpty())
            text.AppendChar(L'&');
        AppendKey(text, key);
        text.AppendChar(L'=');
        text.Append(value);
    }
    return text;
}
