#pragma once

#include "core/ZoPropertyMap.h"
#include "core/files/ZoFileLookup.h"
#include "core/text/ZoString.h"

// The name of anything that can be read, a local path, a network path or a URL, with the properties that travel with
// it. As text it is the bare path or, when it has properties, a one-line XML document called XMLFN.
class ZoFilename
{
public:
    struct Parts
    {
        // "C:", "\\server", "/dev/sda1" or "http://".
        ZoString drive;
        ZoString folder;
        ZoString title;
        // Without its dot.
        ZoString extension;
    };

    ZoFilename() = default;
    // The text is parsed: see Parse.
    explicit ZoFilename(const wchar_t* text);
    explicit ZoFilename(const ZoString& text);

    [[nodiscard]] const ZoString& GetPath() const { return m_path; }
    // Takes the text as it stands.
    void SetPath(const ZoString& path) { m_path = path; }
    ZoPropertyMap& GetProperties() { return m_properties; }
    [[nodiscard]] const ZoPropertyMap& GetProperties() const { return m_properties; }
    // Whether Split lower-cases the extension of a path; it does at first.
    void SetLowerCaseExtension(bool lowerCase) { m_lowerCaseExtension = lowerCase; }

    // Takes the held path apart: an XMLFN text into its path and properties, and "song.mp3;2" into "song.mp3" and the
    // property "PostExtensionData".
    void Parse(bool clearProperties);
    // The path, or the XMLFN text when there are properties.
    [[nodiscard]] ZoString GetText() const;

    [[nodiscard]] bool IsURL() const;
    // The path in the form that the Windows file functions take, with the long-path prefix where it needs one.
    [[nodiscard]] ZoString GetLocalPath() const;
    [[nodiscard]] Parts Split() const;
    [[nodiscard]] ZoString GetDrive() const { return Split().drive; }
    // The drive followed by the folder.
    [[nodiscard]] ZoString GetFolder() const;
    [[nodiscard]] ZoString GetTitle() const { return Split().title; }
    // The property "FileType", or else the extension.
    [[nodiscard]] ZoString GetFileType() const;
    // Whether a local file of this name exists.
    [[nodiscard]] bool Exists(ZoFileLookup lookup) const;

    // "Report.TXT" becomes "Report (1).txt", and that "Report (2).txt".
    static void MakeNextUniqueName(ZoString& name);

private:
    void ParseXMLFN();
    void ParsePostExtensionData();

    ZoString m_path;
    ZoPropertyMap m_properties;
    bool m_lowerCaseExtension = true;
};

bool IsXMLFNText(const wchar_t* text);
