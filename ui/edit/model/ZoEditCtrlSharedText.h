#pragma once

#include "core/text/ZoString.h"

#include <string_view>
#include <vector>

// A text held as blocks that never change once made, each shared by reference count among all the texts that hold it.
// A copy copies the blocks' pointers, not their characters, and the text that an edit makes of another shares every
// block that the edit left alone: the undo history keeps the whole content after each change, and this keeps the cost
// of a change to the blocks that it touched.
class ZoEditCtrlSharedText
{
public:
    // Short enough for a key to copy a block cheaply, long enough to keep the list of blocks short.
    static constexpr int kBlockLength = 2048;

    ZoEditCtrlSharedText() = default;
    explicit ZoEditCtrlSharedText(std::wstring_view text);

    // The text that this one became, `text`, which still begins with `keptStart` and ends with `keptEnd` of its
    // characters.
    [[nodiscard]] ZoEditCtrlSharedText Updated(std::wstring_view text, int keptStart, int keptEnd) const;

    [[nodiscard]] int GetLength() const { return m_length; }
    [[nodiscard]] const std::vector<ZoString>& GetBlocks() const { return m_blocks; }
    [[nodiscard]] ZoString ToString() const;

    // Whether `text` stands in this text at `start`.
    [[nodiscard]] bool HasAt(int start, std::wstring_view text) const;

private:
    void AppendBlocks(std::wstring_view text);

    std::vector<ZoString> m_blocks; // none empty
    int m_length = 0;
};
