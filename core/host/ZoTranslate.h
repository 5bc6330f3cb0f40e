#pragma once

#include "core/text/ZoString.h"

// User-visible texts in the host's language. Without a translator they stay as written.

ZoString ZoTranslate(const ZoString& text);

// "1 match", "3 matches".
ZoString GetMatchCountText(int count);
