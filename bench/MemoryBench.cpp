#include "MemoryBench.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "BareContext.h"
#include "Comparison.h"
#include "Road.h"
#include "host/device/Device.h"

// The most memory that the whole road holds at once, against a bare OpenGL ES context. Each is measured in a
// fresh process of this program, since a process never gives its high-water mark back.
// Goal: 250 MB or less.

namespace bench {
namespace {

constexpr const char* kOption = "--peak-memory";

/// A line of the kernel's account of this process, such as "VmHWM:", in megabytes.
double statusMegabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
    }
    throw std::runtime_error(fmt::format("the kernel tells no {}", name));
}

double highWaterMegabytes() {
    return statusMegabytes("VmHWM:");
}

/// Runs this program again to do only that, and reads what it prints.
double peakOf(const char* what) {
    // The shell that runs the command is a program of its own, and has its own /proc/self.
    const std::string command = fmt::format(
        "'{}' {} {} 2>/dev/null", std::filesystem::read_symlink("/proc/self/exe").string(), kOption, what);
    FILE* child = popen(command.c_str(), "r");
    char answer[64] = {};
    const bool hasAnswer = child && std::fgets(answer, sizeof answer, child);
    if (!child || pclose(child) != 0 || !hasAnswer)
        throw std::runtime_error(fmt::format("{} failed", command));
    return std::stod(answer);
}

void PeakMemory(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> road;
    for ([[maybe_unused]] auto _ : state) {
        bare.push_back(peakOf("bare"));
        road.push_back(peakOf("road"));
    }
    state.counters["roadMB"] = percentile(road, 50);
    state.counters["bareContextMB"] = percentile(bare, 50);
    state.counters["ratio"] = percentile(road, 50) / percentile(bare, 50);
    judge(state, {{"roadMB", 250}});
}
BENCHMARK(PeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

std::optional<int> measureOnlyPeakMemory(int argc, char** argv) {
    if (argc != 3 || argv[1] != std::string_view(kOption)) return std::nullopt;
    const std::string_view what = argv[2];
    if (what == "bare") {
        const BareContext context(host::profileOf(host::Device::IPad).visibleSize);
        fmt::print("{}\n", highWaterMegabytes());
    } else if (what == "road") {
        playTheWholeRoad();
        fmt::print("{}\n", highWaterMegabytes());
    } else {
        return 2;
    }
    return 0;
}

}  // namespace bench
