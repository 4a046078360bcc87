#include <SDL_image.h>

#include <cstdlib>

#include "BareContext.h"
#include "Comparison.h"
#include "FileWatch.h"
#include "Visitor.h"
#include "app/Game.h"

// From nothing to the game's first frame, against nothing more than making the OpenGL ES context, on the
// headless display and in a window on the desktop (when there is one). Goal: a ratio of 3 or less. The parts
// of the start are reported beside it; what is torn down after each start is not timed.

namespace bench {
namespace {
using namespace engine;

void StartToFirstFrame(benchmark::State& state, host::Display display) {
    const bool onTheDesktop = display == host::Display::Desktop;
    if (onTheDesktop && !std::getenv("DISPLAY")) return state.SkipWithError("there is no desktop");
    const Size window = host::profileOf(host::Device::IPad).visibleSize;
    std::vector<double> hosts;
    std::vector<double> launches;
    std::vector<double> firstFrames;
    std::vector<double> processor;
    std::vector<double> bareProcessor;
    std::vector<std::string> opened;
    compareTimes(
        state,
        [&] {
            const support::TempFolder folder;
            std::optional<host::Host> host;
            std::optional<drive::Player> player;
            const FileWatch watch;
            processor.push_back(processorMillisecondsOf([&] {
                hosts.push_back(millisecondsOf([&] { host.emplace(optionsIn(folder, {}), display); }));
                launches.push_back(millisecondsOf([&] { host->launch(std::make_unique<app::Game>()); }));
                player.emplace(*host);
                firstFrames.push_back(millisecondsOf([&] {
                    player->step();
                    player->draw();
                    host->director().renderer().finish();
                }));
            }));
            opened = watch.opened();
            return hosts.back() + launches.back() + firstFrames.back();
        },
        [&] {
            std::optional<BareContext> context;
            double milliseconds = 0;
            bareProcessor.push_back(processorMillisecondsOf(
                [&] { milliseconds = millisecondsOf([&] { context.emplace(window, onTheDesktop); }); }));
            return milliseconds;
        });
    state.counters["hostMs"] = percentile(hosts, 50);
    state.counters["launchMs"] = percentile(launches, 50);
    state.counters["firstFrameMs"] = percentile(firstFrames, 50);
    // What a start cannot do without.
    state.counters["decodingMs"] = millisecondsOf([&] {
        for (const std::string& file : opened) {
            if (file.ends_with(".png") || file.ends_with(".jpg")) SDL_FreeSurface(IMG_Load(file.c_str()));
        }
    });
    state.counters["processorRatio"] = percentile(processor, 50) / percentile(bareProcessor, 50);
    judge(state, {{"ratio", 3}});
}
BENCHMARK_CAPTURE(StartToFirstFrame, headless, host::Display::Headless)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, window, host::Display::Desktop)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
