#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/IZoSettingsKey.h"
#include "core/host/api/IZoTools.h"
#include "core/system/ZoCriticalSection.h"

#include <memory>
#include <string>

// The settings, kept in the current user's registry. A private store is deleted with this object.
class SettingsStore
{
public:
    ~SettingsStore();

    // Creates the key when it is missing. Null when that fails.
    ZoBoundaryPtr<IZoSettingsKey> Open(const wchar_t* path, ZoSettingsScope scope);
    // Moves to the private store of this process, and empties it.
    void MakePrivate();

private:
    ZoCriticalSection m_lock;
    // Empty while the shared store is in use.
    std::wstring m_privateRoot;
};
