#pragma once

// The body of a CThreadParallelizer's loop. It is called from several threads at once, each with another index.
class IThreadParallelizerWorker
{
public:
    // `worker` tells, from 0, which of the run's threads is calling.
    virtual void DoWork(int index, int worker) = 0;

protected:
    ~IThreadParallelizerWorker() = default;
};
