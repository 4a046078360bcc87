/*
 * Lets the peak-memory measurement end the run first, and otherwise runs the registered
 * benchmarks, refusing arguments it does not know.
 */
#include <benchmark/benchmark.h>

#include "MemoryBench.h"

int main(int argc, char** argv) {
    if (const auto status = bench::measureOnlyPeakMemory(argc, argv)) return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
