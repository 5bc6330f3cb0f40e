#pragma once

#include "core/text/ZoString.h"

struct ZoEditCtrlOptions;

// The rules that turn typed, pasted or assigned text into what an edit control stores. They are functions of the text
// and the options; only the optional validation asks the host.

// Cuts the text to `room` characters, encodes or tidies it for the view, and replaces the line breaks, tabs and
// control characters that the control cannot show. For HTML in design view only visible characters count.
[[nodiscard]] ZoString ZoNormalizeEditInput(ZoString text, bool isHtml, const ZoEditCtrlOptions& options, int room);

// Makes pasted text fit one line: the lines become a list separated by ';', which ends at a lone CR or LF.
[[nodiscard]] ZoString ZoJoinPastedLines(ZoString text, bool isHtml);

// Writes plain text as markup.
[[nodiscard]] ZoString ZoEncodeAsMarkup(ZoString text);

// False when the options ask for validation and the host rejects the text.
[[nodiscard]] bool ZoIsAcceptedEditInput(const ZoString& text, const ZoEditCtrlOptions& options);
