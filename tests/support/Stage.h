/*
 * Gives tests a headless stage together with the colours, matchers and bitmap helpers to judge
 * what is drawn on it. Stage launches a host on a temporary folder with an EmptyApplication, whose
 * start puts an empty scene in place; tests add nodes to that scene and read pixels back from a
 * player's shot. Points count from the bottom-left corner while bitmap rows count from the top, so
 * pixel and painted both flip y.
 */
#pragma once

#include <gmock/gmock.h>

#include <glm/geometric.hpp>
#include <ostream>

#include "drive/Player.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "support/TempFolder.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Color c) {
    // The unary plus widens a byte-sized channel to int, so that it prints as a number and not as
    // a character.
    return out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

}  // namespace engine

namespace support {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

inline int difference(engine::Color a, engine::Color b) {
    // The largest gap in any one channel, not the sum: two colours that are 3 apart in all four
    // channels still differ by 3.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P(Looks, color, "looks like " + testing::PrintToString(color)) {
    // A channel may be off by up to 3, so 252 passes for 255 and 251 does not.
    return difference(arg, color) <= 3;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, engine::Vec2(x, y)) < 0.01F;
}

/// The pixel at a point counted, like the game's, from the bottom-left corner.
inline engine::Color pixel(const engine::Bitmap& bitmap, int x, int y) {
    return bitmap.at(x, bitmap.height() - 1 - y);
}

/// A bitmap from a function of such points.
inline engine::Bitmap painted(int width, int height,
                              const std::function<engine::Color(int x, int y)>& color) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // In a bitmap 4 high, y = 0 fills row 3 and y = 3 fills row 0, the same flip that pixel
        // makes when reading.
        for (int x = 0; x < width; ++x) bitmap.at(x, height - 1 - y) = color(x, y);
    }
    return bitmap;
}

inline std::shared_ptr<engine::Sprite> spriteOf(const engine::Bitmap& bitmap, engine::Vec2 centre = {0, 0}) {
    auto sprite = std::make_shared<engine::Sprite>(
        engine::SpriteFrame::whole(std::make_shared<engine::Texture>(bitmap)));
    sprite->setPosition(centre);
    return sprite;
}

inline std::shared_ptr<engine::ColorLayer> block(engine::Color color, const engine::Rect& box) {
    auto layer = std::make_shared<engine::ColorLayer>(color, box.size());
    layer->setPosition(box.low());
    return layer;
}

/// An application with one empty scene, which notes the hooks it is given.
struct EmptyApplication : host::Application {
    void start() override { engine::Director::get().runWithScene(std::make_shared<engine::SceneNode>()); }
    void applicationDidEnterBackground() override { heard.emplace_back("background"); }
    void applicationWillEnterForeground() override { heard.emplace_back("foreground"); }
    std::string sceneAlias() const override { return "scene_test"; }

    std::vector<std::string> heard;
};

inline host::Options optionsIn(const TempFolder& folder, host::Options options) {
    options.dataFolder = folder / "data";
    options.albumFolder = folder / "album";
    options.home = PARLOUR_HOME;
    return options;
}

/// The real host, renderer and mixer with the baked assets, and an empty scene on stage.
struct Stage {
    explicit Stage(host::Options options = {.device = host::Device::IPhone4})
        : host(optionsIn(folder, std::move(options)), host::Display::Headless) {
        auto made = std::make_unique<EmptyApplication>();
        // Taken before the move, because `made` is empty once the host has been given the
        // application.
        application = made.get();
        host.launch(std::move(made));
    }

    engine::SceneNode& scene() const { return *director.getRunningScene(); }
    engine::Color seen(int x, int y) { return pixel(player.shot(), x, y); }

    template <typename NodeType>
    std::shared_ptr<NodeType> add(std::shared_ptr<NodeType> node, int zOrder = 0) {
        scene().addChild(node, zOrder);
        return node;
    }

    // The order of these members matters: host is built from folder, and director and player from
    // host. They are destroyed in reverse, so the folder is deleted only after the host has gone.
    TempFolder folder;
    host::Host host;
    engine::Director& director = host.director();
    drive::Player player{host};
    EmptyApplication* application;
};

struct OnStage : testing::Test, Stage {};

/// What the game logs while `work` runs.
inline std::string logOf(const std::function<void()>& work) {
    // GoogleTest allows one stderr capture at a time, so `work` must not call logOf itself.
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

}  // namespace support
