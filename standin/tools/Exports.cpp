#include "standin/tools/Tools.h"

extern "C" __declspec(dllexport) IZoTools* GetZoToolsDLL(int version)
{
    return version == kZoToolsVersion ? &Tools::Acquire() : nullptr;
}

extern "C" __declspec(dllexport) IStandInControl* GetStandInControl()
{
    return Tools::Find();
}
