#pragma once

#include "core/Win32.h"
#include "core/containers/ZoBuffer.h"
#include "core/text/ZoString.h"

#include <optional>

// Plain text and HTML on the Windows clipboard. While another program holds the clipboard open these fail at once,
// and say nothing about it.

// Replaces what the clipboard holds.
bool ZoSetClipboardText(const ZoString& text);

// Adds the HTML form to what the clipboard holds, so it comes after ZoSetClipboardText.
bool ZoSetClipboardHTML(const ZoString& fragment);

[[nodiscard]] std::optional<ZoString> ZoGetClipboardText();

// The fragment that was copied, without the page around it. An empty one counts as none.
[[nodiscard]] std::optional<ZoString> ZoGetClipboardHTML();

// These two work inside a clipboard that the caller has opened. The first stores the text in the ANSI code page.
bool ZoPutClipboardData(const ZoString& text, UINT format);
[[nodiscard]] std::optional<ZoBuffer> ZoReadClipboardData(UINT format);
