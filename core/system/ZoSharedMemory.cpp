#include "core/system/ZoSharedMemory.h"

ZoSharedMemory::ZoSharedMemory(const ZoString& name, DWORD size) : m_name(name)
{
    if (name.IsEmpty())
        return;

    m_mapping.Reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str()));
    if (m_mapping)
        m_view.Reset(::MapViewOfFile(m_mapping.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, size));
    if (!m_view)
        m_mapping.Reset();
}
