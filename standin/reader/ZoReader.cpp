#include "core/files/ZoFilename.h"
#include "core/files/ZoPath.h"
#include "standin/reader/FileReader.h"
#include "standin/reader/HttpReader.h"

// The stand-in reader library keeps no state of its own, so it leaves out the optional start-up and shut-down exports.
extern "C" __declspec(dllexport) IZoGenericReader* CreateGenericReaderDLL(const wchar_t* source)
{
    const ZoFilename name(source);
    if (IsURLText(name.GetLocalPath()))
        return new HttpReader(name.GetPath());
    return new FileReader(name);
}
