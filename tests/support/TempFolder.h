#pragma once

#include "core/text/ZoString.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An empty folder of a test's own, deleted with all that is in it when the object goes.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The full path of a name in the folder; without a name, the folder's own with a backslash at the end.
    ZoString GetPath(const wchar_t* name = L"") const;

    // Writes a file, making the folders that its name asks for, and answers its path.
    ZoString Write(const wchar_t* name, const std::string& bytes = {}) const;
    // Nothing when there is no such file.
    std::optional<std::string> Read(const wchar_t* name) const;
    // The names directly in the folder, sorted.
    std::vector<std::wstring> List() const;

private:
    std::filesystem::path m_path;
};
