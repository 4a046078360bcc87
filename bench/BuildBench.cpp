#include <SDL_image.h>

#include <set>

#include "Comparison.h"
#include "FileWatch.h"
#include "Screens.h"
#include "base/SceneRegistry.h"

// Building a screen from cold and showing its first frame, against decoding the pictures that it reads.
// Goal: a ratio of 1.5 or less. Pictures are decoded side by side while the screen is built, and the first
// frame waits for those that it shows; it is also reported by itself.

namespace bench {
namespace {
using namespace engine;

bool isPicture(const std::string& file) {
    return file.ends_with(".png") || file.ends_with(".jpg") || file.ends_with(".jpeg");
}

void build(benchmark::State& state, const Screen& screen) {
    Visitor game(kit::scene_home);
    Director& director = game.director;
    const auto clearStage = [&] {
        director.replaceScene(std::make_shared<SceneNode>());
        game.player.step();
        director.textures().removeUnusedTextures();
    };

    std::set<std::string> pictures;
    size_t pictureReads = 0;
    std::vector<double> firstFrames;
    size_t firstFrameReads = 0;
    compareTimes(
        state,
        [&] {
            clearStage();
            std::vector<std::string> opened;
            double milliseconds = 0;
            {
                const FileWatch watch;
                milliseconds = millisecondsOf([&] {
                    director.replaceScene(base::scenes().at(screen.alias).create({}));
                    game.player.step();
                });
                opened = watch.opened();
            }
            if (game.alias() != screen.alias) throw std::runtime_error("built " + game.alias());
            const FileWatch watch;
            firstFrames.push_back(millisecondsOf([&] { game.show(); }));
            firstFrameReads = watch.opened().size();
            milliseconds += firstFrames.back();

            pictureReads = 0;
            for (const std::string& file : opened) {
                if (!isPicture(file)) continue;
                pictures.insert(file);
                ++pictureReads;
            }
            return milliseconds;
        },
        [&] {
            return millisecondsOf([&] {
                for (const std::string& file : pictures) SDL_FreeSurface(IMG_Load(file.c_str()));
            });
        });
    state.counters["firstFrameMs"] = percentile(firstFrames, 50);
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["pictureReads"] = static_cast<double>(pictureReads);
    state.counters["firstFrameReads"] = static_cast<double>(firstFrameReads);
    judge(state, {{"ratio", 1.5}});
}

const bool kRegistered = [] {
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(fmt::format("Build/{}", screen.name).c_str(),
                                     [&screen](benchmark::State& state) { build(state, screen); })
            ->Iterations(7)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
