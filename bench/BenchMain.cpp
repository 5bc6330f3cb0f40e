#include "bench/Bench.h"

int main(int argc, char** argv)
{
    Bench::RunAll(argc > 1 ? argv[1] : "");
}
