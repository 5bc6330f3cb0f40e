#include "ui/report/CThreadParallelizer.h"

#include "core/Win32.h"
#include "tests/ui/report/WorkerRendezvous.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace
{
struct FunctionWorker final : IThreadParallelizerWorker
{
    explicit FunctionWorker(std::function<void(int, int)> body) : work(std::move(body)) {}
    void DoWork(int index, int worker) override { work(index, worker); }

    std::function<void(int, int)> work;
};

TEST(CThreadParallelizer, DoesEveryIndexOnceInEveryRun)
{
    std::array<std::atomic<int>, 500> calls{};
    FunctionWorker worker([&](int index, int) { ++calls.at(index); });

    CThreadParallelizer parallelizer(4, ZoComInitializer::Kind::None);
    parallelizer.Run(worker, 499);
    parallelizer.Run(worker, -1);
    parallelizer.Run(worker, 499);
    EXPECT_TRUE(std::ranges::all_of(calls, [](int count) { return count == 2; }));
}

TEST(CThreadParallelizer, UsesNoMoreWorkersThanIndexesAndTheCallerIsTheLast)
{
    WorkerRendezvous allAtWork(2);
    std::array<DWORD, 2> threads{};
    std::atomic<int> inApartment = 0;
    FunctionWorker worker([&](int, int number) {
        threads.at(number) = ::GetCurrentThreadId();
        inApartment += ::CoInitializeEx(nullptr, COINIT_MULTITHREADED) == RPC_E_CHANGED_MODE;
        allAtWork.ArriveAndWait();
    });

    CThreadParallelizer(4, ZoComInitializer::Kind::Com).Run(worker, 1);
    EXPECT_NE(threads[0], ::GetCurrentThreadId());
    EXPECT_EQ(threads[1], ::GetCurrentThreadId());
    EXPECT_EQ(inApartment, 2);
}
} // namespace
