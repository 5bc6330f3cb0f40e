#pragma once

// Puts a saved value of the skin's creation flag back; nothing happens when the host has no skin.
void ZoRestoreSkinCreationFlag(bool saved);

// Clears the skin's creation flag for a scope, so that the skin leaves a window made in it alone.
// Nothing happens when the host has no skin.
class ZoSkinCreationGuard
{
public:
    ZoSkinCreationGuard();
    ~ZoSkinCreationGuard();

    ZoSkinCreationGuard(const ZoSkinCreationGuard&) = delete;
    ZoSkinCreationGuard& operator=(const ZoSkinCreationGuard&) = delete;

private:
    bool m_saved = false;
};
