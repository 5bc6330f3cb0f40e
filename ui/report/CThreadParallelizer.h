#pragma once

#include "core/system/ZoComInitializer.h"
#include "ui/report/IThreadParallelizerWorker.h"

#include <atomic>

// A parallel loop. The calling thread is one of the workers; the others are started for one run and have ended when
// it returns. Indexes are handed out one at a time, so a slow one does not hold up the rest.
class CThreadParallelizer
{
public:
    // Unless `com` is None, every worker of a run that has several initialises it for the run.
    CThreadParallelizer(int workerCount, ZoComInitializer::Kind com);

    // Calls the worker once for every index from 0 to `lastIndex`. One worker, or one index, needs no thread.
    void Run(IThreadParallelizerWorker& worker, int lastIndex);

private:
    struct Helper;

    static unsigned __stdcall HelperProcedure(void* helper);
    void Work(int workerNumber);

    int m_workerCount;
    ZoComInitializer::Kind m_com;
    IThreadParallelizerWorker* m_worker = nullptr;
    int m_lastIndex = -1;
    std::atomic<int> m_nextIndex = 0;
};
