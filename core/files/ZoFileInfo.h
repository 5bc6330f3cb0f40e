#pragma once

#include "core/Win32.h"
#include "core/files/ZoFilename.h"

#include <cstdint>

// What the file system records about one file or folder, together with its name. A folder's name ends in a backslash.
class ZoFileInfo
{
public:
    // Takes the find data given, or else looks the name up. Answers IsValid.
    bool Load(const ZoFilename& name, const WIN32_FIND_DATAW* findData = nullptr);

    [[nodiscard]] bool IsValid() const { return m_valid; }
    [[nodiscard]] const ZoFilename& GetName() const { return m_name; }
    [[nodiscard]] const WIN32_FIND_DATAW& GetFindData() const { return m_findData; }
    [[nodiscard]] std::int64_t GetSize() const;

private:
    bool m_valid = false;
    ZoFilename m_name;
    WIN32_FIND_DATAW m_findData{};
};
