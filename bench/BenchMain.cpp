/*
 * Runs the benchmarks matching the first argument, inside one host session.
 */
#include "bench/Bench.h"
#include "tests/support/TestHost.h"

int main(int argc, char** argv)
{
    const TestHost::Session host;
    Bench::RunAll(argc > 1 ? argv[1] : "");
}
