// One main for every benchmark file of the directory.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
