#pragma once

#include "core/text/ZoString.h"

// The host's message boxes. The caller translates the texts. Under a dontShowKey the host offers not to show the box
// again and remembers the choice. The boxes are modal, so any window may be destroyed while one is up.

void ZoMessageBox(const ZoString& text, const ZoString& caption, const ZoString& dontShowKey = {});

// Answers the button's id: IDYES, or anything else for no.
int ZoMessageBoxYesNo(const ZoString& text, const ZoString& caption, const ZoString& dontShowKey = {},
                      const ZoString& extraText = {});
