#pragma once

#include "core/containers/ZoArray.h"
#include "core/text/ZoString.h"

// An array of strings that can be split from a text and joined into one. Its elements share their characters with the
// strings they were added from.
class ZoStringArray : public ZoArray<ZoString>
{
public:
    using ZoArray::ZoArray;

    // The element, or the empty string for an index outside the array.
    [[nodiscard]] ZoString GetAt(int index) const;

    // Replaces the contents by the parts of `text`. A trailing delimiter adds no empty part. `trim` drops the white
    // space around each delimiter and at the end, but not at the start, nor from a text without any delimiter.
    void Split(const ZoString& text, ZoTextView delimiter, bool trim = false);
    [[nodiscard]] ZoString Join(ZoTextView separator, bool reverse = false) const;

    // Replaces the contents by the blank-separated or quoted parts of a command line.
    void SplitCommandLine(const ZoString& line);

    // Reads an item list: the version 1, the count, then the elements. On failure the array is empty.
    bool LoadItems(const ZoString& text);
};
