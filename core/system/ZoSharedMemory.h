#pragma once

#include "core/system/ZoUniqueHandle.h"
#include "core/text/ZoString.h"

// A named block of shared memory, created zero-filled or opened if it exists. It lives for as long as anyone has it
// open.
class ZoSharedMemory
{
public:
    ZoSharedMemory(const ZoString& name, DWORD size);
    virtual ~ZoSharedMemory() = default;

    [[nodiscard]] const ZoString& GetName() const { return m_name; }
    // Null when the name is empty or the block could not be mapped.
    [[nodiscard]] void* GetView() const { return m_view.Get(); }

private:
    ZoString m_name;
    ZoHandle m_mapping;
    ZoUniqueHandle<void*, ::UnmapViewOfFile> m_view;
};
