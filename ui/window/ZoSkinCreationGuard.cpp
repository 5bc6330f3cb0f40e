#include "ui/window/ZoSkinCreationGuard.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoSkin.h"

void ZoRestoreSkinCreationFlag(bool saved)
{
    if (IZoSkin* skin = GetHostSkin())
        skin->SetCreationFlag(saved);
}

ZoSkinCreationGuard::ZoSkinCreationGuard()
{
    if (IZoSkin* skin = GetHostSkin())
    {
        m_saved = skin->GetCreationFlag();
        skin->SetCreationFlag(false);
    }
}

ZoSkinCreationGuard::~ZoSkinCreationGuard()
{
    ZoRestoreSkinCreationFlag(m_saved);
}
