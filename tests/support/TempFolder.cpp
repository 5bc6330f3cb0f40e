#include "tests/support/TempFolder.h"

#include "core/Win32.h"
#include "core/files/ZoPath.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    static int s_count = 0;
    ZoString parent = fs::temp_directory_path().c_str();
    NormalizeFolderPath(parent);
    m_path = ZoString::Format(L"%szo-test-%d-%d", parent, ::GetCurrentProcessId(), ++s_count).c_str();
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

ZoString TempFolder::GetPath(const wchar_t* name) const
{
    return (m_path / name).c_str();
}

ZoString TempFolder::Write(const wchar_t* name, const std::string& bytes) const
{
    fs::create_directories((m_path / name).parent_path());
    std::ofstream(m_path / name, std::ios::binary) << bytes;
    return GetPath(name);
}

std::optional<std::string> TempFolder::Read(const wchar_t* name) const
{
    std::ifstream file(m_path / name, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::wstring> TempFolder::List() const
{
    std::vector<std::wstring> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}
