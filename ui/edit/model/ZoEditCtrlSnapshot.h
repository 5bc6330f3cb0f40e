#pragma once

#include "ui/edit/model/ZoEditCtrlSharedText.h"
#include "ui/edit/model/ZoEditCtrlToken.h"

#include <memory>
#include <vector>

class ZoEditCtrlTokenList;

// The whole content of an edit control at one moment: its tokens, each with its text as shared blocks. A snapshot
// never changes once made. The next one is made from it and the token list's notes of what changed since, and shares
// with it the tokens and blocks that the change left alone, so that the undo history holds the whole text after every
// change at the cost of what each change touched.
class ZoEditCtrlSnapshot
{
public:
    // Of no tokens.
    ZoEditCtrlSnapshot() = default;
    // Of the tokens as they are, every block made anew.
    explicit ZoEditCtrlSnapshot(const ZoEditCtrlTokenList& tokens);

    // Of the tokens as they are, when this snapshot is of them as they were when their uncommitted changes began.
    [[nodiscard]] ZoEditCtrlSnapshot Updated(const ZoEditCtrlTokenList& tokens) const;

    // Whether the tokens' texts, one after another, read as this snapshot's do, on the same terms as Updated.
    [[nodiscard]] bool HasSameText(const ZoEditCtrlTokenList& tokens) const;

    // New tokens, of the kinds and with the texts of the snapshot's.
    [[nodiscard]] std::vector<std::unique_ptr<ZoEditCtrlToken>> MakeTokens() const;

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_tokens.size()); }
    [[nodiscard]] const ZoEditCtrlSharedText& GetText(int token) const { return m_tokens[token].text; }

private:
    struct Token
    {
        std::shared_ptr<const ZoEditCtrlToken> kind; // a clone without text, which new tokens are cloned from
        ZoEditCtrlSharedText text;
    };

    std::vector<Token> m_tokens;
};
