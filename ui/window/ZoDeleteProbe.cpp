#include "ui/window/ZoDeleteProbe.h"

namespace
{
// Guards the probe lists of all hosts.
ZoCriticalSection& InitDeleteProbeLock()
{
    static ZoCriticalSection s_lock;
    return s_lock;
}
} // namespace

ZoDeleteProbeHost::~ZoDeleteProbeHost()
{
    m_probes.NotifyAll([this](IZoDeleteProbe& probe) { probe.OnHostDeleted(this); });
}

void ZoDeleteProbeHost::AddProbe(IZoDeleteProbe* probe)
{
    m_probes.Add(probe, InitDeleteProbeLock());
}

void ZoDeleteProbeHost::RemoveProbe(IZoDeleteProbe* probe)
{
    m_probes.Remove(probe, InitDeleteProbeLock());
}

ZoDeleteProbe::ZoDeleteProbe(ZoDeleteProbeHost* host) : m_host(host)
{
    if (m_host)
        m_host->AddProbe(this);
}

ZoDeleteProbe::~ZoDeleteProbe()
{
    if (m_host && !m_deleted)
        m_host->RemoveProbe(this);
}
