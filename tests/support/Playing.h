#pragma once

#include "app/Game.h"
#include "base/GameApplication.h"
#include "kit/Prelude.h"
#include "support/Stage.h"

namespace support {

using host::Device;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Words = std::vector<std::string>;

inline constexpr std::array kAllDevices{Device::IPhone4, Device::IPhone5, Device::IPad, Device::Android};

/// A screen with an empty root layer, which notes the events it is sent.
struct BareScene : base::Scene {
    explicit BareScene(const base::SceneData& data = {}) : Scene(data) {
        const auto root = base::Layer::create();
        root->enableTouchDispatching(true);
        root->enableKeypadHandling(true);
        addChild(root);
    }
    void handleEvent(int, std::string_view event) override { events.emplace_back(event); }

    Words events;
};

inline std::shared_ptr<engine::Sprite> plain(int width, int height, engine::Color color = kRed) {
    return spriteOf(engine::Bitmap(width, height, color));
}

/// The whole game, started as the program starts it. Unless the options name another, its first screen is a
/// BareScene called "scene_bare"; "scene_next" is a second one.
struct Playing {
    explicit Playing(host::Options options = {.device = Device::IPhone4},
                     const std::function<void(Playing&)>& beforeStart = {})
        : host(optionsIn(folder, withScene(std::move(options))), host::Display::Headless) {
        director.audio().onEffectStarted = [this](const std::string& path) { m_effects.push_back(path); };
        auto game = std::make_unique<app::Game>();
        base::scenes().publish<BareScene>("scene_bare");
        base::scenes().publish<BareScene>("scene_next");
        if (beforeStart) beforeStart(*this);
        host.launch(std::move(game));
    }

    std::string alias() const { return host.application()->sceneAlias(); }
    base::Layer& root() const {
        return dynamic_cast<base::Layer&>(*director.getRunningScene()->getChildren().front());
    }

    /// Makes the layer a child and a responder of the root layer.
    template <typename LayerType>
    std::shared_ptr<LayerType> add(std::shared_ptr<LayerType> layer, engine::Vec2 position, int priority = 0,
                                   int z = 0) {
        layer->Node::setPosition(position);
        root().addResponder(layer, z, priority);
        return layer;
    }

    void wait(double seconds) { player.wait(seconds); }
    void down(engine::Vec2 point) { host.touch(engine::TouchPhase::Began, point); }
    void move(engine::Vec2 point) { host.touch(engine::TouchPhase::Moved, point); }
    void up(engine::Vec2 point) { host.touch(engine::TouchPhase::Ended, point); }
    void tap(engine::Vec2 point) { player.tap(point); }
    void tap(const std::shared_ptr<engine::Node>& node) { tap(node->getWorldBox().centre()); }
    void drag(double seconds, const std::vector<engine::Vec2>& path) { player.drag(seconds, path); }

    engine::Color seen(int x, int y) { return pixel(player.shot(), x, y); }
    /// The effects started since the last call.
    Words heard() { return std::exchange(m_effects, {}); }
    /// The open dialog's message; empty without one.
    std::string dialog() {
        return host.overlay().top() && host.overlay().top()->dialog ? host.overlay().top()->dialog->message
                                                                    : "";
    }
    /// Buttons count from 1.
    void answer(size_t button) { host.overlay().answer(button - 1); }

    TempFolder folder;
    host::Host host;
    engine::Director& director = host.director();
    drive::Player player{host};

private:
    static host::Options withScene(host::Options options) {
        if (options.scene.empty()) options.scene = "scene_bare";
        options.seed = 1;
        return options;
    }

    Words m_effects;
};

struct InGame : testing::Test, Playing {
    using Playing::Playing;
};

/// The first node, at any depth, that shows this image.
inline std::shared_ptr<engine::Sprite> showing(const engine::Node& node, const std::string& image) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child);
        if (sprite && sprite->getTexture()->path() == image) return sprite;
        if (const auto below = showing(*child, image)) return below;
    }
    return nullptr;
}

template <typename Work>
std::string errorOf(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace support
