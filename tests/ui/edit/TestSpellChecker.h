#pragma once

#include "core/text/ZoString.h"
#include "ui/edit/model/ISpellChecker.h"

#include <set>
#include <string>
#include <vector>

// Knows the words "good" and "text", suggests both for any other, and notes what it was asked.
class TestSpellChecker : public ISpellChecker
{
public:
    bool Check(const ZoString& word, ZoString* suggestions, bool addWord, bool) override
    {
        m_asked.emplace_back(word.c_str());
        if (suggestions)
            *suggestions = L"(1:1)(1:2)(4:good)(4:text)";
        if (addWord)
            m_known.insert(word);
        return m_known.contains(word);
    }

    const std::vector<std::wstring>& GetAskedWords() const { return m_asked; }

private:
    std::set<ZoString> m_known{L"good", L"text"};
    std::vector<std::wstring> m_asked;
};
