#include "app/Game.h"

#include <fmt/core.h>

#include "engine/nodes/Sprite.h"
#include "host/Host.h"

namespace app {
namespace {

constexpr const char* kSplash = "scene_splash";

std::shared_ptr<engine::SceneNode> makeSplash() {
    auto scene = std::make_shared<engine::SceneNode>();
    const engine::Size size = scene->getContentSize();
    if (auto picture = engine::Sprite::create(
            fmt::format("lib/loadings/KVO/portrait/{}x{}.png", size.width, size.height))) {
        picture->setPosition(size.centre());
        scene->addChild(picture);
    }
    return scene;
}

}  // namespace

void Game::start() {
    const host::Options& options = host::Host::get().options();
    if (!options.scene.empty() && options.scene != kSplash) {
        throw std::runtime_error(fmt::format("There is no scene called {}.", options.scene));
    }

    engine::Director& director = engine::Director::get();
    using catalogue::Canvas;
    m_catalogue.emplace(director.files(),
                        options.device == host::Device::IPad ? Canvas::Tablet : Canvas::Phone);
    director.runWithScene(makeSplash());
    director.audio().playMusic(catalogue::sounds().tblHome.bkgndMusic);
}

std::string Game::sceneAlias() const {
    return kSplash;
}

}  // namespace app
