#include "core/files/ZoFileInfo.h"

#include "core/files/ZoFileSystem.h"
#include "core/files/ZoPath.h"
#include "core/host/api/IZoPathChecker.h"
#include "core/system/ZoUniqueHandle.h"

#include <limits>
#include <optional>

namespace
{
std::optional<WIN32_FIND_DATAW> LookUp(const ZoFilename& name)
{
    const IZoPathChecker* checker = GetHostPathChecker();
    if (checker && !checker->PathExists(name.GetPath().c_str()))
        return std::nullopt;

    WIN32_FIND_DATAW findData;
    const ZoFindHandle search(ZoNullIfInvalid(::FindFirstFileW(name.GetLocalPath().c_str(), &findData)));
    return search ? std::optional(findData) : std::nullopt;
}
} // namespace

bool ZoFileInfo::Load(const ZoFilename& name, const WIN32_FIND_DATAW* findData)
{
    const std::optional<WIN32_FIND_DATAW> found = findData ? *findData : LookUp(name);
    m_valid = found.has_value();
    m_findData = found.value_or(WIN32_FIND_DATAW{});
    m_name = m_valid ? ZoFilename(name) : ZoFilename();
    m_name.SetLowerCaseExtension(false);

    if ((m_findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        ZoString folder = m_name.GetPath();
        EnsureTrailingChar(folder, L'\\');
        m_name.SetPath(folder);
    }
    return m_valid;
}

std::int64_t ZoFileInfo::GetSize() const
{
    return (std::int64_t{m_findData.nFileSizeHigh} << std::numeric_limits<DWORD>::digits) | m_findData.nFileSizeLow;
}
