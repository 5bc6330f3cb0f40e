#include "ui/report/CThreadParallelizer.h"

#include "core/system/ZoComInitializer.h"
#include "core/system/ZoUniqueHandle.h"

#include <algorithm>
#include <process.h>
#include <vector>

// A thread that works beside the caller, and is waited for when this record goes. One that could not be started
// leaves its share to the others.
struct CThreadParallelizer::Helper
{
    ~Helper()
    {
        if (thread)
            ::WaitForSingleObject(thread.Get(), INFINITE);
    }

    CThreadParallelizer* owner = nullptr;
    int workerNumber = 0;
    ZoHandle thread;
};

CThreadParallelizer::CThreadParallelizer(int workerCount, ZoComInitializer::Kind com)
    : m_workerCount(std::max(workerCount, 1)), m_com(com)
{
}

void CThreadParallelizer::Run(IThreadParallelizerWorker& worker, int lastIndex)
{
    const int workerCount = std::min(lastIndex + 1, m_workerCount);
    if (workerCount <= 1)
    {
        for (int index = 0; index <= lastIndex; ++index)
            worker.DoWork(index, 0);
        return;
    }

    m_worker = &worker;
    m_lastIndex = lastIndex;
    m_nextIndex = 0;

    std::vector<Helper> helpers(workerCount - 1);
    int workerNumber = 0;
    for (Helper& helper : helpers)
    {
        helper.owner = this;
        helper.workerNumber = workerNumber++;
        helper.thread.Reset(
            reinterpret_cast<HANDLE>(::_beginthreadex(nullptr, 0, HelperProcedure, &helper, 0, nullptr)));
    }
    Work(workerNumber);
}

unsigned __stdcall CThreadParallelizer::HelperProcedure(void* helper)
{
    const auto& self = *static_cast<const Helper*>(helper);
    self.owner->Work(self.workerNumber);
    return 0;
}

void CThreadParallelizer::Work(int workerNumber)
{
    const ZoComInitializer com(m_com);
    for (int index = m_nextIndex++; index <= m_lastIndex; index = m_nextIndex++)
        m_worker->DoWork(index, workerNumber);
}
