#pragma once

#include "ui/edit/model/ZoEditCtrlToken.h"

struct ZoEditCtrlLayoutResume;

// A token of marked-up text. In design view its tags become formats, links, bullets and field labels; in HTML view
// every character of the markup is shown as it is.
class ZoEditCtrlTextToken : public ZoEditCtrlToken
{
public:
    explicit ZoEditCtrlTextToken(const ZoString& text) : m_text(text) {}

    [[nodiscard]] const char* GetClassName() const override { return kClassName; }
    bool IsKindOf(const char* name) const override;

    bool SetText(const ZoString& text) override;
    [[nodiscard]] ZoString GetText() const override { return m_text; }
    [[nodiscard]] bool IsEmpty() const override { return m_text.IsEmpty(); }

    void Layout(ZoEditCtrlLayout& layout) const override;
    // From a place where a layout resumes, up to the end or until the layout has caught up with the pieces it kept.
    void LayoutFrom(ZoEditCtrlLayout& layout, const ZoEditCtrlLayoutResume& resume) const;
    [[nodiscard]] std::unique_ptr<ZoEditCtrlToken> Clone() const override;

private:
    static constexpr const char* kClassName = "ZoEditCtrlTextToken";

    ZoString m_text;
};
