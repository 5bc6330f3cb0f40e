#include "core/ZoDllApp.h"

#include "core/host/ZoProductDLLs.h"
#include "core/text/ZoStringGlobals.h"

bool ZoDllApp::InitInstance()
{
    ZoStringGlobals::GetInstance().BuildCharacterTables(/*withLocale=*/true);
    return !NeedsHostTools() || LoadHostTools();
}

bool ZoDllApp::ExitInstance()
{
    ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools);
    return ZoApp::ExitInstance();
}

bool ZoDllApp::LoadHostTools()
{
    return LoadZoTools(/*folder=*/{});
}
