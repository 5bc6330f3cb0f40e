#pragma once

#include "ui/window/ZoFate.h"
#include "ui/window/ZoProbeList.h"

class ZoDeleteProbeHost;

// Something that wants to know when a ZoDeleteProbeHost is deleted.
class IZoDeleteProbe
{
public:
    virtual void OnHostDeleted(ZoDeleteProbeHost* host) = 0;

protected:
    ~IZoDeleteProbe() = default;
};

// The base of an object that is no window but may be deleted by the code it calls, such as a command target.
// Its destructor tells the registered probes, which it does not own.
class ZoDeleteProbeHost
{
public:
    ZoDeleteProbeHost(const ZoDeleteProbeHost&) = delete;
    ZoDeleteProbeHost& operator=(const ZoDeleteProbeHost&) = delete;

    void AddProbe(IZoDeleteProbe* probe);
    void RemoveProbe(IZoDeleteProbe* probe);

protected:
    ZoDeleteProbeHost() = default;
    ~ZoDeleteProbeHost();

private:
    ZoProbeList<IZoDeleteProbe> m_probes;
};

// The stack guard for a ZoDeleteProbeHost, as ZoWndDeleteProbe is for a window.
//
//     const ZoDeleteProbe probe(this);
//     OnCommand(command);
//     if (probe.IsGone())
//         return ZoFate::Gone;
class ZoDeleteProbe final : private IZoDeleteProbe
{
public:
    // A probe for no host is never gone.
    [[nodiscard]] explicit ZoDeleteProbe(ZoDeleteProbeHost* host);
    ~ZoDeleteProbe();

    ZoDeleteProbe(const ZoDeleteProbe&) = delete;
    ZoDeleteProbe& operator=(const ZoDeleteProbe&) = delete;

    // The host was deleted.
    [[nodiscard]] bool IsGone() const { return m_deleted; }
    [[nodiscard]] ZoFate Fate() const { return IsGone() ? ZoFate::Gone : ZoFate::Alive; }

private:
    void OnHostDeleted(ZoDeleteProbeHost*) override { m_deleted = true; }

    ZoDeleteProbeHost* m_host;
    mutable bool m_deleted = false; // changes behind the back of a const probe
};
