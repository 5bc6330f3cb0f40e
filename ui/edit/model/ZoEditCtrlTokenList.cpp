#include "ui/edit/model/ZoEditCtrlTokenList.h"

#include <algorithm>

ZoString ZoEditCtrlTokenList::GetText(int index) const
{
    return IsValidIndex(index) ? m_tokens[index]->GetText() : ZoString();
}

int ZoEditCtrlTokenList::GetLength(int index) const
{
    return IsValidIndex(index) ? m_tokens[index]->GetLength() : 0;
}

void ZoEditCtrlTokenList::SetText(int index, const ZoString& text)
{
    m_tokens[index]->SetText(text);
    ++m_revision;
}

void ZoEditCtrlTokenList::InsertAt(int index, std::unique_ptr<ZoEditCtrlToken> token)
{
    m_tokens.insert(m_tokens.begin() + std::clamp(index, 0, GetCount()), std::move(token));
    ++m_revision;
}

void ZoEditCtrlTokenList::RemoveAt(int index)
{
    m_tokens.erase(m_tokens.begin() + index);
    ++m_revision;
}

void ZoEditCtrlTokenList::RemoveAll()
{
    m_tokens.clear();
    ++m_revision;
}

void ZoEditCtrlTokenList::CloneFrom(const ZoEditCtrlTokenList& other)
{
    RemoveAll();
    for (const auto& token : other.m_tokens)
        m_tokens.push_back(token->Clone());
}
