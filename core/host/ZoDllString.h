#pragma once

#include "core/host/api/IZoDllString.h"
#include "core/text/ZoString.h"

// Lends a string to the host for the length of one call, so that the host can read or fill it in place. It is made on
// the stack and does not own the string.
class ZoDllString final : public IZoDllString
{
public:
    explicit ZoDllString(ZoString& text) : m_text(text) {}

    [[nodiscard]] const wchar_t* GetString() const override { return m_text.c_str(); }
    void SetString(const wchar_t* text, int length) override;
    void Empty() override { m_text.Empty(); }
    wchar_t* GetBuffer(std::int64_t length, bool keepContents) override;
    void ReleaseBuffer(int length) override { m_text.ReleaseBuffer(length); }

private:
    ZoString& m_text;
};
