#pragma once

#include <atomic>

class IZoFontFactory;
class IZoGenericReader;
class IZoImageApp;
class IZoTools;
class ZoString;

// Whether unloading first tells the tools library that this module is ending.
enum class ZoUnloadNotice
{
    None,
    ToTools
};

// The module's table of the host's libraries. Each is loaded on demand, from any thread, and they are unloaded
// together in a fixed order. The interfaces belong to their libraries and are valid until then.
class ZoProductDLLs
{
public:
    // In the order of unloading. The first four are spare: the library itself loads nothing into them.
    enum class Slot
    {
        Disc,
        Player,
        Television,
        Plain,
        Image,
        Reader,
        Tools,
    };

    enum class Library
    {
        Tools,
        Image,
        Reader,
    };

    ZoProductDLLs() = delete;

    // Null until the tools library is loaded. Reading it does not link the loader.
    static IZoTools* GetTools() { return s_tools.load(std::memory_order_acquire); }
    // Loads the image library on first use; null when it is missing.
    static IZoImageApp* GetImageApp();

    static ZoString GetDLLName(Library library);
    static bool IsLoaded(Slot slot);

    // Loads and initialises a library unless the slot holds one. A name that is not absolute is looked for in the
    // installation folder, then in its x64 subfolder.
    static bool LoadDLL(const ZoString& name, Slot slot);
    // No folder, or an empty one, stands for the installation folder.
    static bool LoadToolsDLL(const wchar_t* folder = L"");
    static bool LoadReaderDLL(const wchar_t* folder = L"");
    static bool LoadImageDLL(const wchar_t* folder = L"");

    static void UnloadAll(ZoUnloadNotice notice);

    // See CreateGenericReader.
    [[nodiscard]] static IZoGenericReader* CreateReader(const wchar_t* source);

private:
    class Table;

    static inline std::atomic<IZoTools*> s_tools = nullptr;
};

// The tools interface, loading its library first when asked to; null when it is not loaded.
IZoTools* GetZoTools(bool load);

// Null when the image library is missing.
IZoFontFactory* GetImageFontFactory();

// A reader, which the caller deletes, for a plain name or an XMLFN text; null when the reader library is missing.
[[nodiscard]] IZoGenericReader* CreateGenericReader(const wchar_t* source);

// The start-up step that loads the tools library and the product information in the folder (empty for the
// installation's). A failure is shown to the user.
bool LoadZoTools(const ZoString& folder);
