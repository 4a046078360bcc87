#include "Comparison.h"
#include "Road.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

// Fifty rounds of the whole road in one game. Whatever a round makes it lets go of, so that the title holds
// as many live nodes and texture bytes after the last round as after the first. Goal: none more of either.

namespace bench {
namespace {

constexpr int kRounds = 50;

void FiftyRounds(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        std::vector<std::pair<size_t, size_t>> atTheTitle;
        playRounds(kRounds,
                   [&] { atTheTitle.emplace_back(engine::Node::liveCount(), engine::Texture::liveBytes()); });
        const auto [firstNodes, firstBytes] = atTheTitle.front();
        const auto [lastNodes, lastBytes] = atTheTitle.back();
        state.counters["nodesAfterFirst"] = static_cast<double>(firstNodes);
        state.counters["nodesAfterLast"] = static_cast<double>(lastNodes);
        state.counters["textureBytesAfterFirst"] = static_cast<double>(firstBytes);
        state.counters["textureBytesAfterLast"] = static_cast<double>(lastBytes);
        state.counters["moreNodes"] = static_cast<double>(lastNodes) - static_cast<double>(firstNodes);
        state.counters["moreTextureBytes"] = static_cast<double>(lastBytes) - static_cast<double>(firstBytes);
    }
    judge(state, {{"moreNodes", 0}, {"moreTextureBytes", 0}});
}
BENCHMARK(FiftyRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
