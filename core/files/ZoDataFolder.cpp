#include "core/files/ZoDataFolder.h"

#include "core/containers/ZoStringArray.h"
#include "core/files/ZoFileSystem.h"
#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoTranslator.h"
#include "core/system/ZoProcessInfo.h"

#include <optional>

namespace
{
constexpr ZoTextView kImagePrefix = L"image:";
constexpr const wchar_t* kImageExtensions[] = {L".png", L".jpg", L".gif", L".bmp", L".tif"};
constexpr const wchar_t* kFallbackLanguage = L"English";

std::optional<ZoString> GetHostLanguage(bool createTranslator)
{
    IZoTools* tools = GetLoadedZoTools();
    const IZoTranslator* translator = tools ? tools->GetTranslator(createTranslator) : nullptr;
    if (!translator)
        return std::nullopt;
    return translator->GetLanguageName().c_str();
}

ZoString GetSubfolder(ZoString folder, ZoTextView name)
{
    folder.AppendFolder(name);
    return folder;
}

ZoString GetLanguageFolder(const ZoString& parent)
{
    const ZoString language = GetHostLanguage(/*createTranslator=*/true).value_or(kFallbackLanguage);
    const ZoString folder = GetSubfolder(parent, language);
    return FolderExists(folder) ? folder : GetSubfolder(parent, kFallbackLanguage);
}

ZoStringArray GetSearchFolders(ArtFileKind kind)
{
    const ZoString data = GetDataFolder();
    switch (kind)
    {
    case ArtFileKind::Art:
        return {GetSubfolder(data, L"Custom Art"), GetSubfolder(data, L"Default Art")};
    case ArtFileKind::DefaultWebPage:
        return {GetLanguageFolder(GetSubfolder(data, L"Default Webpages"))};
    case ArtFileKind::CustomWebPage:
        return {GetLanguageFolder(GetSubfolder(data, L"Custom Webpages"))};
    }
    return {};
}

// The file names to try in each folder, best first.
ZoStringArray GetCandidateNames(const ZoString& name)
{
    if (!name.StartsWith(kImagePrefix))
        return {name};

    const ZoString title = name.Mid(kImagePrefix.GetLength());
    const ZoString language = GetHostLanguage(/*createTranslator=*/false).value_or(L"");
    ZoStringArray candidates;
    for (const wchar_t* extension : kImageExtensions)
    {
        if (!language.IsEmpty())
            candidates.Add(title + L" - " + language + extension);
        candidates.Add(title + extension);
    }
    return candidates;
}
} // namespace

ZoString GetDataFolder()
{
    const ZoProcessInfo& process = ZoProcessInfo::Get();
    ZoString installation = process.GetDataInstallFolder();
    if (installation.IsEmpty())
    {
        installation = process.GetInstallFolder();
        NormalizeFolderPath(installation);
    }
    return GetSubfolder(installation, L"Data");
}

ZoString FindArtFile(const ZoString& name, ArtFileKind kind)
{
    const ZoStringArray folders = GetSearchFolders(kind);
    const ZoStringArray candidates = GetCandidateNames(name);
    for (const ZoString& folder : folders)
    {
        for (const ZoString& candidate : candidates)
        {
            if (ZoString path = folder + candidate; FileExists(path.c_str(), ZoFileLookup::AskHost))
                return path;
        }
    }
    return {};
}
