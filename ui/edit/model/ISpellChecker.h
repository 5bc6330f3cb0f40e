#pragma once

class ZoString;

// A dictionary that an owner may attach to an edit control. The library brings none.
class ISpellChecker
{
public:
    virtual ~ISpellChecker() = default;

    // Whether the word is spelled correctly. `suggestions` receives replacements, as a string array in item-list form.
    // With `addWord` the word joins the dictionary. `interactive` tells a request of the user from a check while
    // painting.
    virtual bool Check(const ZoString& word, ZoString* suggestions = nullptr, bool addWord = false,
                       bool interactive = false) = 0;
};
