#pragma once

#include "core/containers/ZoStringArray.h"

// Sorts strings in place into the host's natural order, in which "a2" comes before "a10". Without the host's string
// tools the order is that of ZoStringGlobals::CompareNoCase.
void ZoStringArraySort(ZoStringArray& strings);
