#pragma once

#include "core/text/ZoString.h"

// Operations on the text of paths and URLs.

// Whether the text contains "://".
bool IsURLText(const ZoString& text);
// Whether the text begins with "http://" or "https://", in any letters: an address of a server. Any other text, a path,
// a share or a file URL, names what the reader opens as a file.
bool IsWebURL(const ZoString& text);

// Removes "file://" and a "localhost" after it; false when the text is no file URL.
bool StripFileURLPrefix(ZoString& text);

// Makes a text that is not empty end in exactly one such character. Two of them alone, as in a bare "\\", stay.
void EnsureTrailingChar(ZoString& text, wchar_t trailing);

// When the text begins with "(Install Drive):", puts the drive of the host's installation in its place.
bool ExpandInstallDrive(ZoString& text);

ZoString GetDriveOf(const wchar_t* text);
// The drive followed by the folder.
ZoString GetFolderOf(const wchar_t* text);

// The path with its short (8.3) names spelled out; empty when it does not exist.
ZoString GetLongPath(const ZoString& path);
// The absolute path; empty when that has MAX_PATH characters or more.
ZoString GetFullPath(const ZoString& path);
// Gives a folder that is not empty its long form, if it exists, and one trailing backslash.
void NormalizeFolderPath(ZoString& folder);
