#include "Comparison.h"
#include "MemoryBench.h"
#include "Road.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

// Fifty rounds of the whole road in one game, with its frames drawn and, as a scripted run goes, without.
// Whatever a round makes it lets go of, so that the title holds as many live nodes and texture bytes after
// the last round as after the first, and the process holds hardly more memory. Goal: none more nodes or
// texture bytes, and no more than 25 MB more resident memory.

namespace bench {
namespace {

constexpr int kRounds = 50;

struct AtTheTitle {
    size_t nodes;
    size_t textureBytes;
    double residentMB;
};

void FiftyRounds(benchmark::State& state) {
    const bool drawsFrames = state.range(0) != 0;
    for ([[maybe_unused]] auto _ : state) {
        std::vector<AtTheTitle> rounds;
        playRounds(kRounds, drawsFrames, [&] {
            rounds.push_back({engine::Node::liveCount(), engine::Texture::liveBytes(), residentMegabytes()});
        });
        const AtTheTitle& first = rounds.front();
        const AtTheTitle& last = rounds.back();
        const auto more = [](auto after, auto before) {
            return static_cast<double>(after) - static_cast<double>(before);
        };
        state.counters["nodesAfterFirst"] = static_cast<double>(first.nodes);
        state.counters["nodesAfterLast"] = static_cast<double>(last.nodes);
        state.counters["textureBytesAfterFirst"] = static_cast<double>(first.textureBytes);
        state.counters["textureBytesAfterLast"] = static_cast<double>(last.textureBytes);
        state.counters["residentMBAfterFirst"] = first.residentMB;
        state.counters["residentMBAfterLast"] = last.residentMB;
        state.counters["moreNodes"] = more(last.nodes, first.nodes);
        state.counters["moreTextureBytes"] = more(last.textureBytes, first.textureBytes);
        state.counters["moreResidentMB"] = last.residentMB - first.residentMB;
    }
    judge(state, {{"moreNodes", 0}, {"moreTextureBytes", 0}, {"moreResidentMB", 25}});
}
BENCHMARK(FiftyRounds)->ArgName("drawn")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
