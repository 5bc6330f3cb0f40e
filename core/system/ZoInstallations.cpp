#include "core/system/ZoInstallations.h"

#include "core/system/ZoRegKey.h"

namespace
{
// A 64-bit module in an x64 subfolder belongs to a 32-bit installation, which is listed in the 32-bit view.
ZoString GetInstallationsKeyPath(const ZoString& moduleFolder)
{
    constexpr ZoTextView kSubfolder = L"\\x64\\";
    return moduleFolder.Right(kSubfolder.GetLength()).EqualsNoCase(kSubfolder)
               ? L"Software\\WOW6432Node\\Quorvane\\Lumorix\\Installations"
               : L"Software\\Quorvane\\Lumorix\\Installations";
}
} // namespace

ZoString FindRegisteredInstallation(HKEY root, const ZoInstallationQuery& query)
{
    const ZoString listPath = GetInstallationsKeyPath(query.moduleFolder);
    const ZoRegKey list(root, listPath.c_str());
    const ZoString defaultName = list.GetString(L"");

    ZoString defaultPath;
    for (const ZoString& name : list.GetSubKeyNames())
    {
        ZoString path = ZoRegKey(root, (listPath + L'\\' + name).c_str()).GetString(L"Path");
        if (path.IsEmpty())
            continue;

        if (!query.preferredName.IsEmpty())
        {
            if (name == query.preferredName)
                return path;
        }
        else if (query.programFolder.StartsWithNoCase(path) || query.moduleFolder.StartsWithNoCase(path))
        {
            return path;
        }
        else if (name == defaultName)
        {
            defaultPath = path;
        }
    }
    return defaultPath;
}
