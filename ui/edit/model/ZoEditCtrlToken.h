#pragma once

#include "core/text/ZoString.h"

#include <memory>
#include <string_view>

class ZoEditCtrlLayout;

// One stretch of an edit control's content, which knows how to turn itself into draw pieces. Tokens are owned by the
// model's ZoEditCtrlTokenList, and their clones by the undo history.
class ZoEditCtrlToken
{
public:
    virtual ~ZoEditCtrlToken() = default;

    [[nodiscard]] virtual const char* GetClassName() const { return kClassName; }
    virtual bool IsKindOf(const char* name) const { return std::string_view(name) == kClassName; }

    // The text is markup.
    virtual bool SetText(const ZoString& text) = 0;
    [[nodiscard]] virtual ZoString GetText() const = 0;
    [[nodiscard]] virtual bool IsEmpty() const { return GetText().IsEmpty(); }
    [[nodiscard]] virtual int GetLength() const { return GetText().GetLength(); }

    // Adds the token's pieces to the layout, in text order.
    virtual void Layout(ZoEditCtrlLayout& layout) const = 0;

    // A token that is not text. It takes clicks, so the cursor over it is a hand.
    [[nodiscard]] virtual bool IsCustom() const { return false; }

    // Word moves step over the whole token.
    [[nodiscard]] virtual bool IsAtomic() const { return false; }

    [[nodiscard]] virtual std::unique_ptr<ZoEditCtrlToken> Clone() const = 0;

private:
    static constexpr const char* kClassName = "ZoEditCtrlToken";
};
