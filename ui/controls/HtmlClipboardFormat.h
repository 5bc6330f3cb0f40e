#pragma once

#include "core/text/ZoString.h"

#include <optional>
#include <string>
#include <string_view>

// The bytes of the clipboard's "HTML Format": a header of byte offsets, then a page in UTF-8 around the fragment that
// was copied. These are functions of values and never touch the clipboard.
namespace HtmlClipboardFormat
{
[[nodiscard]] std::string Write(const ZoString& fragment);

// The data comes from other programs, so no offset in it is trusted. Nothing for an unknown version or an empty
// fragment.
[[nodiscard]] std::optional<ZoString> Read(std::string_view data);
} // namespace HtmlClipboardFormat
