#pragma once

// How the root interfaces of the host's player and television libraries begin. The loader needs no more of them.
class IZoHostLibrary
{
public:
    virtual void Initialize(bool standalone) = 0;
    virtual void Uninitialize(bool standalone) = 0;

protected:
    ~IZoHostLibrary() = default;
};

// The exports "GetZoPlayerDLL" and "GetZoTelevisionDLL".
using GetZoHostLibraryProc = IZoHostLibrary* (*)();
