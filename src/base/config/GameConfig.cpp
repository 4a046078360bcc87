#include "base/config/GameConfig.h"

#include <algorithm>

#include "base/Environment.h"
#include "base/ErrorHook.h"
#include "base/Modules.h"
#include "base/SceneRegistry.h"
#include "host/Host.h"

namespace base {
namespace {

constexpr std::array kScreenModules{
    "game.scene_characters", "game.SceneHome", "game.scene_selection_One", "game.scene_select_sec",
    "game.SceneMap",         "game.SceneSpa",  "game.SceneMakeup",         "game.SceneDress",
    "game.SceneDressSec",    "game.SceneShow", "dressConfig/ParticlePath",
};

/// The addresses are examples; two studios have no page.
const std::map<std::string, std::string> kStudioPages{
    {"DUV", "https://example.org/duv"},
    {"SUW", "https://example.org/suw"},
    {"JAX", "https://example.org/jax"},
    {"WEN", "https://example.org/wen"},
    {"ROZ", "https://example.org/roz"},
    {"EKO", "https://example.org/eko"},
    {"ZAL", "https://example.org/zal"},
    {"VEK", "https://example.org/vek"},
    {"LOJ", "https://example.org/loj"},
    {"QEX", "https://example.org/qex"},
    {"GUB", ""},
    {"OTREVA", ""},
};

}  // namespace

std::string GameConfig::getEnterScene() {
    for (const char* name : kScreenModules) modules().require(name);
    const std::string& chosen = host::Host::get().options().scene;
    std::string alias = chosen.empty() ? "scene_home" : loadEnterModule(chosen);
    if (!scenes().has(alias)) G::TRACKBACK("_scene == nil");
    return alias;
}

// A screen that the start does not load is named by its alias or by its module. Aliases that several
// modules publish go to whichever loads last.
std::string GameConfig::loadEnterModule(const std::string& chosen) {
    if (modules().has(chosen)) {
        if (modules().isLoaded(chosen)) return chosen;
        modules().require(chosen);
        return scenes().lastPublished();
    }
    if (!scenes().has(chosen))
        for (const std::string& module : scenes().offersOf(chosen)) modules().require(module);
    return chosen;
}

void GameConfig::configDebug() {
    G::soundMute(false);
    Director::get().random().seed(seedOr(seedFrom(std::time(nullptr))));
    DebugNoLoadingAdvertisement = G::isDesktopPreview();
    DebugNoStory = true;
}

uint32_t GameConfig::seedOr(uint32_t fromTime) {
    return host::Host::get().options().seed.value_or(fromTime);
}

void GameConfig::seedFromClock() {
    Director::get().random().seed(seedOr(static_cast<uint32_t>(std::time(nullptr))));
}

uint32_t GameConfig::seedFrom(std::time_t time) {
    std::string digits = std::to_string(time);
    std::ranges::reverse(digits);
    return std::stoul(digits.substr(0, 6));
}

std::optional<std::string> GameConfig::getFaceBookUrl(const std::optional<std::string>& code) const {
    const auto page = kStudioPages.find(code.value_or(studio()));
    if (page == kStudioPages.end()) return std::nullopt;
    if (page->second.empty()) cclog("**************[%s]:FaceBook URL is NULL!*****************", page->first);
    return page->second;
}

const ConfigCSV& GameConfig::configCSV() {
    if (!m_csv) m_csv = ConfigCSV::create("config/app.csv");
    return *m_csv;
}

}  // namespace base
