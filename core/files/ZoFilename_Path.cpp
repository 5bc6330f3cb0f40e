// ZoFilename as a path: its local form, its parts and folder, its type, whether it exists, and the next free name.

#include "core/files/ZoFilename.h"

#include "core/files/ZoFileSystem.h"
#include "core/files/ZoPath.h"
#include "core/host/api/IZoPathChecker.h"

#include <algorithm>

namespace
{
constexpr ZoTextView kSchemeEnd = L"://";
constexpr ZoTextView kNetworkPrefix = L"\\\\";
constexpr ZoTextView kDevicePrefix = L"/dev/";
constexpr const wchar_t* kLongPrefix = L"\\\\?\\";
constexpr const wchar_t* kLongNetworkPrefix = L"\\\\?\\UNC\\";
constexpr int kDriveLetterLength = 2;

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

int FindLastSeparator(const ZoString& text)
{
    return std::max(text.ReverseFind(L'\\'), text.ReverseFind(L'/'));
}

// Leaves any other text as it is.
ZoString ConvertFileURL(ZoString text)
{
    if (!StripFileURLPrefix(text))
        return text;

    int slashes = 0;
    while (text[slashes] == L'/')
        ++slashes;
    text = text.Mid(slashes);
    text.ReplaceChar(L'/', L'\\');
    text.URLDecode(ZoPlusSign::Kept);
    return text;
}

// A dot before `firstExtensionDot` is part of the title.
void SplitName(const ZoString& name, int firstExtensionDot, ZoFilename::Parts& parts)
{
    const int dot = name.ReverseFind(L'.');
    if (dot < firstExtensionDot)
    {
        parts.title = name;
        return;
    }
    parts.title = name.Left(dot);
    parts.extension = name.Mid(dot + 1);
}

ZoFilename::Parts SplitURL(ZoString url)
{
    if (const int query = url.ReverseFind(L'?'); query >= 0)
        url = url.Left(query);

    const int schemeEnd = url.Find(kSchemeEnd);
    const int folderStart = schemeEnd < 0 ? 0 : schemeEnd + kSchemeEnd.GetLength();
    const int separator = FindLastSeparator(url);
    const int nameStart = separator < folderStart ? url.GetLength() : separator + 1;

    ZoFilename::Parts parts;
    parts.drive = url.Left(folderStart);
    parts.folder = url.Mid(folderStart, nameStart - folderStart);
    SplitName(url.Mid(nameStart), 0, parts);
    return parts;
}

// The drive letter, server or device that the path begins with, or nothing.
ZoString GetPathDrive(const ZoString& path)
{
    const auto upTo = [&](wchar_t separator, int from) {
        const int end = path.Find(separator, from);
        return end < 0 ? path : path.Left(end);
    };

    if (path.GetLength() < kDriveLetterLength)
        return {};
    if (path[1] == L':')
    {
        ZoString drive = path.Left(kDriveLetterLength);
        drive.MakeUpper();
        return drive;
    }
    if (IsSeparator(path[0]) && IsSeparator(path[1]))
        return upTo(L'\\', kNetworkPrefix.GetLength());
    if (path.StartsWithNoCase(kDevicePrefix))
        return upTo(L'/', kDevicePrefix.GetLength());
    return {};
}

ZoFilename::Parts SplitPath(const ZoString& path)
{
    ZoFilename::Parts parts;
    parts.drive = GetPathDrive(path);
    const ZoString rest = path.Mid(parts.drive.GetLength());
    if (rest.IsEmpty())
    {
        parts.folder = parts.drive.IsEmpty() ? L"" : L"\\";
        return parts;
    }

    const int nameStart = FindLastSeparator(rest) + 1;
    const ZoString name = rest.Mid(nameStart);
    parts.folder = rest.Left(nameStart);
    // After a separator, ".profile" and ".." are titles.
    const bool dotsLeadTitle = nameStart > 0 && name[0] == L'.';
    SplitName(name, dotsLeadTitle ? 2 : 0, parts);
    return parts;
}
} // namespace

bool ZoFilename::IsURL() const
{
    return IsURLText(m_path);
}

ZoString ZoFilename::GetLocalPath() const
{
    ZoString path = ConvertFileURL(m_path);
    if (!IsURLText(path))
        path.ReplaceChar(L'/', L'\\');
    ExpandInstallDrive(path);

    if (path.GetLength() < MAX_PATH || path.StartsWith(kLongPrefix))
        return path;
    if (path.StartsWith(kNetworkPrefix))
        return ZoString(kLongNetworkPrefix) + path.Mid(kNetworkPrefix.GetLength());
    return ZoString(kLongPrefix) + path;
}

ZoFilename::Parts ZoFilename::Split() const
{
    ZoString text = ConvertFileURL(m_path);
    ExpandInstallDrive(text);
    if (IsURL())
        return SplitURL(text);

    Parts parts = SplitPath(text);
    if (m_lowerCaseExtension)
        parts.extension.MakeLower();
    return parts;
}

ZoString ZoFilename::GetFolder() const
{
    const Parts parts = Split();
    return parts.drive + parts.folder;
}

ZoString ZoFilename::GetFileType() const
{
    const ZoString type = m_properties.GetString(L"FileType");
    return type.IsEmpty() ? Split().extension : type;
}

bool ZoFilename::Exists(ZoFileLookup lookup) const
{
    const ZoString path = GetLocalPath();
    if (path.IsEmpty())
        return false;

    const IZoPathChecker* checker = lookup == ZoFileLookup::AskHost ? GetHostPathChecker() : nullptr;
    return checker ? checker->FileExists(path.c_str()) : LocalFileExists(path.c_str());
}

void ZoFilename::MakeNextUniqueName(ZoString& name)
{
    const ZoFilename filename(name);
    Parts parts = filename.Split();
    parts.title.IncrementNumberSuffix();
    name = parts.drive + parts.folder + parts.title;
    if (const ZoString type = filename.GetFileType(); !type.IsEmpty())
        name.AppendFormat(L".%s", type);
}
