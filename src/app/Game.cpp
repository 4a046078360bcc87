/*
 * Connects the host's hooks to the game. The constructor defines the modules, so that `start` can
 * load the entry modules by name before it starts the application. The three application hooks
 * pass straight on to `game_app()`.
 */
#include "app/Game.h"

#include "app/ModuleTable.h"
#include "base/ErrorHook.h"
#include "base/GameApplication.h"
#include "base/Modules.h"

namespace app {
using base::game_app;
namespace {

/// What is loaded before the application starts, in this order.
constexpr std::array kEntryModules{"base/GameApplication",  "database/database",      "dressConfig/dressAPI",
                                   "database/database_map", "dressConfig/countScore", "dressConfig/SpaScore"};

}  // namespace

Game::Game() {
    defineModules();
}

void Game::start() {
    try {
        for (const char* name : kEntryModules) base::modules().require(name);
        game_app().start();
    } catch (const std::exception& error) {
        G::TRACKBACK(error.what());
        throw;
    }
}

void Game::applicationDidFinishLaunching() {
    game_app().applicationDidFinishLaunching();
}

void Game::applicationDidEnterBackground() {
    game_app().applicationDidEnterBackground();
}

void Game::applicationWillEnterForeground() {
    game_app().applicationWillEnterForeground();
}

std::string Game::sceneAlias() const {
    // During a transition the running scene is the transition itself, so the incoming scene is
    // asked for its alias. No scene, or one that is not a PlainScene, gives an empty string.
    auto running = engine::Director::get().getRunningScene();
    if (const auto* transition = dynamic_cast<engine::Transition*>(running.get()))
        running = transition->incoming();
    const auto* scene = dynamic_cast<base::PlainScene*>(running.get());
    return scene ? scene->alias : "";
}

}  // namespace app
