#include <fmt/ranges.h>

#include <atomic>

#include "BareQuads.h"
#include "Comparison.h"
#include "FileWatch.h"
#include "Screens.h"
#include "support/WebServer.h"

// A frame of any screen, at rest or under a finger, against clearing and blending six quads over the whole
// canvas. Goal: a median of no more than those six quads, and a 99th percentile of no more than twice that.
// A stroke's frames may neither read the drawing back nor touch the disk once a first stroke has loaded what
// strokes need. The map keeps to the 99th percentile's goal while the more-games list brings five icons as
// large as a picture may be, and a sixth that never comes, so that every poll fetches them again and checks
// those that came.

namespace bench {
namespace {
using namespace engine;

constexpr int kFrames = 240;
/// The first stroke loads what a stroke first needs: its paint, its sounds.
constexpr int kWarmUpFrames = 120;

struct Yardstick {
    explicit Yardstick(Size screen) : quads(screen, Bitmap(64, 64, {255, 120, 180, 200})) {
        boxes.fill(Rect::of(screen));
        // The driver builds its code for a way of drawing on first use.
        draw();
    }
    void draw() { quads.draw(boxes); }

    BareQuads quads;
    std::array<Rect, 6> boxes;
};

/// Frames as the player sees them: a step of the game, and its picture. Notes the most draw calls that one
/// frame took, and the readbacks since the last restart.
class Frames {
public:
    explicit Frames(Visitor& game) : m_game(game) { restart(); }

    void operator()() {
        const size_t callsBefore = renderer().counts().drawCalls;
        m_game.player.step();
        m_game.show();
        m_mostDrawCalls = std::max(m_mostDrawCalls, renderer().counts().drawCalls - callsBefore);
    }
    void restart() {
        m_readbacksBefore = renderer().counts().readbacks;
        m_mostDrawCalls = 0;
    }
    void report(benchmark::State& state) const {
        state.counters["drawCalls"] = static_cast<double>(m_mostDrawCalls);
        state.counters["readbacks"] = static_cast<double>(renderer().counts().readbacks - m_readbacksBefore);
    }

private:
    Renderer& renderer() const { return m_game.director.renderer(); }

    Visitor& m_game;
    size_t m_readbacksBefore = 0;
    size_t m_mostDrawCalls = 0;
};

void atRest(benchmark::State& state, const Screen& screen) {
    Visitor game(screen.alias);
    Yardstick six(game.director.getVisibleSize());
    Frames frames(game);
    compare(state, std::ref(frames), [&] { six.draw(); });
    frames.report(state);
    judge(state, {{"ratio", 1}, {"p99Ratio", 2}, {"readbacks", 0}});
}

void midStroke(benchmark::State& state, const Stroke& stroke) {
    Visitor game(stroke.alias());
    Yardstick six(game.director.getVisibleSize());
    const Rect box = stroke.over(game);
    const std::vector<Vec2> path = scribble(box, kWarmUpFrames + kFrames);
    stroke.begin(game, box);
    auto next = path.begin();
    Frames frames(game);
    const auto frame = [&] {
        game.moveTo(*next++);
        frames();
    };
    while (next != path.begin() + kWarmUpFrames) frame();
    frames.restart();

    std::vector<std::string> opened;
    {
        const FileWatch watch;
        compare(state, frame, [&] { six.draw(); });
        opened = watch.opened();
        state.counters["decodes"] = static_cast<double>(watch.decoded());
    }
    frames.report(state);
    game.letGo();
    state.counters["reads"] = static_cast<double>(opened.size());
    if (!opened.empty()) fmt::print(stderr, "{} {} read {}\n", stroke.screen, stroke.name, opened);
    judge(state, {{"ratio", 1}, {"p99Ratio", 2}, {"readbacks", 0}, {"reads", 0}, {"decodes", 0}});
}

/// A list of six games whose icons come only once told to, and then all but the last.
class FeedServer {
public:
    FeedServer() {
        // Smooth enough to compress as a drawing does, and varied enough to take a decoder its time.
        engine::Bitmap icon(kLongestSide, kLongestSide);
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                icon.at(x, y) = {uint8_t(x / 8), uint8_t(y / 8), uint8_t((x ^ y) * 7 / 16), 255};
        }
        icon.save(m_folder / "icon.png");
        m_icon = m_folder.read("icon.png");

        m_server.Get("/feed", [](const httplib::Request& request, httplib::Response& response) {
            std::string apps;
            for (int app = 1; app <= 6; ++app) {
                apps += fmt::format(R"({}{{"name": "Game {}", "icon": "http://{}/icon{}.png"}})",
                                    app == 1 ? "" : ",", app, request.get_header_value("Host"), app);
            }
            response.set_content(R"({"apps": [)" + apps + "]}", "application/json");
        });
        m_server.Get("/icon[1-5].png", [this](const httplib::Request&, httplib::Response& response) {
            if (m_iconsCome) return response.set_content(m_icon, "image/png");
            response.status = 404;
        });
        m_server.start();
    }

    std::string feedUrl() const { return m_server.base + "/feed"; }
    void letIconsCome() { m_iconsCome = true; }

private:
    support::TempFolder m_folder;
    std::string m_icon;
    std::atomic<bool> m_iconsCome = false;
    support::WebServer m_server;
};

void mapWhileIconsArrive(benchmark::State& state) {
    FeedServer server;
    Visitor game(kit::scene_map, host::Device::IPad, server.feedUrl());
    Yardstick six(game.director.getVisibleSize());
    Frames frames(game);
    server.letIconsCome();
    compare(state, std::ref(frames), [&] { six.draw(); });
    judge(state, {{"p99Ratio", 2}});
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Frame/map/iconsArrive", mapWhileIconsArrive)
        ->Iterations(3 * kFrames)
        ->Unit(benchmark::kMillisecond);
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(fmt::format("Frame/{}/rest", screen.name).c_str(),
                                     [&screen](benchmark::State& state) { atRest(state, screen); })
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Stroke& stroke : strokes()) {
        benchmark::RegisterBenchmark(fmt::format("Frame/{}/{}", stroke.screen, stroke.name).c_str(),
                                     [&stroke](benchmark::State& state) { midStroke(state, stroke); })
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
