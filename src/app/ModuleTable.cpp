/*
 * Registers the game's modules under the names by which they are required, each with the function
 * to run when it loads. Registering runs none of these functions, so it can be done while the game
 * object is being built, before the device class and the canvas are known. A loader may require
 * further modules: `database/database` requires `base/Environment` first, and `extern/GlobalObj`
 * requires `extern/Helper`. Screen modules publish a scene under an alias, and the table of extra
 * modules serves both the registration and the help text.
 */
#include "app/ModuleTable.h"

#include <fmt/ranges.h>

#include "base/GameApplication.h"
#include "base/Modules.h"
#include "base/config/Event.h"
#include "base/config/GameConfig.h"
#include "base/loading/LoadingLayerUI.h"
#include "base/loading/LoadingTable.h"
#include "catalogue/MakeupBench.h"
#include "catalogue/ScreenTables.h"
#include "catalogue/SpaBench.h"
#include "extras/design/DesignScene.h"
#include "extras/dress/ClothingTable.h"
#include "extras/effects/ParticlePath.h"
#include "extras/intro/DescribleScene.h"
#include "extras/loading/OlderLoading.h"
#include "extras/locks/SystemTime.h"
#include "extras/score/ScoreBoards.h"
#include "extras/selection/Carousel.h"
#include "extras/selection/PlateSelection.h"
#include "extras/selection/SceneTables.h"
#include "extras/skeletons/SceneTemplate.h"
#include "kit/bench/NotScroll.h"
#include "kit/menu/MenuSets.h"
#include "kit/promotion/MoreGamesData.h"
#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "screens/dress/DressScene.h"
#include "screens/dress/DressSceneSec.h"
#include "screens/makeup/MakeupScene.h"
#include "screens/map/MapScene.h"
#include "screens/partner/CharactersScene.h"
#include "screens/partner/GridScene.h"
#include "screens/selection/SelectionScene.h"
#include "screens/show/ShowScene.h"
#include "screens/spa/SpaScene.h"
#include "screens/title/HomeScene.h"

namespace app {
using namespace kit;
namespace {

// The environment must be set up first, as the choice of canvas below depends on the device class
// it works out. The catalogue is handed to the run before the benches and tables are asked for.
// Those calls drop their results and count only for what they do when called.
void loadCatalogue() {
    modules().require("base/Environment");
    using catalogue::Canvas;
    Run::get().keep(std::make_shared<Catalogue>(
        Director::get().files(), G::iOSValue<Canvas>(Canvas::Phone, Canvas::TallPhone, Canvas::Tablet)));
    dress_bench();
    dress_man_bench();
    G::home();
    makeup_bench();
    spa_bench();
}

void loadGameState() {
    modules().require("extern/Helper");
    getNotScrollInstance();
    getGlobalInstance();
}

// Loading the map brings the show with it, and the show's scene is published before the map's own.
void loadMap() {
    modules().require("game.SceneShow");
    scenes().publish<screens::map::MapScene>(scene_map);
}

// Makes a loader that publishes the scene only when its module is loaded. It keeps the bare
// pointer to the alias, so the text must live as long as the loader does, as a string literal
// will.
template <typename SceneType>
auto publishing(const char* alias) {
    return [alias] { scenes().publish<SceneType>(alias); };
}

/// These bring only classes and functions, which are there from the start.
constexpr std::array kPlainModules{
    "base/Scene",
    "base/Layer",
    "base/ScrollLayer",
    "base/ScratchLayer",
    "base/SkeletonLayer",
    "base/LayoutData",
    "base/SpriteLayer",
    "base/ButtonLayer",
    "base/ToolLayer",
    "extern/MenuLayer",
    "extern/BenchLayer",
    "extern/LayerFrame",
    "extern/LayerDraw",
    "lib/gamelib",
    "lib/MoreGamesUI",
    "config/config_preload",
    "config/config_sidebar",
    "config/config_tools",
    "config/config_bench",
    "config/config_popup",
};

/// The screens that no road of the game leads to, by the module that publishes them.
struct ExtraModule {
    const char* name;
    const char* alias;
    std::function<void()> load;
};

// `table` is a function fixed at compile time and called when the module loads, so the table is
// built then and not while the modules are being defined.
template <auto table>
auto publishingTable(const char* alias) {
    return [alias] { scenes().publish(alias, table()); };
}

/// In the order in which `--scene scene_selection` loads them, so that the last one wins.
const std::vector<ExtraModule>& extraModules() {
    using namespace extras;
    // After the three modules for `scene_selection` have loaded in this order, the alias stands
    // for `gridSelection`. Moving one of them past another can change which screen comes up.
    static const std::vector<ExtraModule> kModules{
        {"game/SceneDesign", "scene_design", publishing<design::DesignScene>("scene_design")},
        {"game/SceneDescrible", "scene_Describle", publishing<intro::DescribleScene>("scene_Describle")},
        {"game/SceneSelection", "scene_selection", publishing<selection::SelectionScene>("scene_selection")},
        {"game/scene_selection", "scene_selection",
         publishingTable<selection::ringSelection>("scene_selection")},
        {"game/scene_selection2", "scene_selection",
         publishingTable<selection::gridSelection>("scene_selection")},
        {"game/scene_selection3", scene_selection_One,
         publishing<selection::CarouselScene>(scene_selection_One)},
        {"game/SceneTemplate", "scene_xxx", publishing<skeletons::XXXScene>("scene_xxx")},
        {"game/SceneEmpty", "scene_empty", publishing<skeletons::EmptyScene>("scene_empty")},
    };
    return kModules;
}

/// The sparkle paths' module, which two modules load, each by its own name.
void loadParticlePath() {
    modules().require("dressConfig.Path");
    scenes().publish<extras::effects::ParticlePathScene>("ParticlePathScene");
}

/// The effect, score and lock helpers. The game loads some of them from the start without calling them.
void defineHelperModules() {
    // The dot and the slash make different names, so a module that goes by both spellings is
    // defined under both.
    modules().define("dressConfig.Path", extras::effects::loadParticlePaths);
    modules().define("dressConfig/ParticlePath", loadParticlePath);
    modules().define("dressConfig.ParticlePath", loadParticlePath);
    // Publishes the class from `reduced` under the alias that `loadParticlePath` uses too, so one
    // alias can stand for either scene, depending on the module loaded.
    modules().define("extern/ParticlePath", [] {
        scenes().publish<extras::effects::reduced::ParticlePathScene>("ParticlePathScene");
    });
    // Has no work to do when loaded, but the name has to be known, since `Game::start` requires
    // the slash form.
    modules().define("dressConfig/dressAPI");
    modules().define("dressConfig.dressAPI");
    modules().define("dressConfig/countScore", [] {
        for (const char* name : {"base/Layer", "base/SpriteLayer", "base/ButtonLayer"})
            modules().require(name);
    });
    // The star strip places its stars from the canvas as it is when the module loads.
    modules().define("dressConfig/SpaScore", [] { extras::score::SpaScore::placeStars(); });
    modules().define("dressConfig/DDC", extras::DDC::load);
    modules().define("lib/Counter");
    modules().define("config/config_editor_ui");
    modules().define("lib/effect_kit");
    // The store's date is the day on which the module loads, until a read finds a record.
    modules().define("lib/VideoLockManager", extras::readCurrentDate);
}

void defineExtraModules() {
    for (const ExtraModule& module : extraModules()) {
        modules().define(module.name, module.load);
        // The carousel shares its alias with the selection screen that `game.scene_selection_One`
        // publishes, so it is not offered under it and is reached by its module name. The
        // string_view makes this a comparison of letters, not of pointers.
        if (module.alias != std::string_view(scene_selection_One)) scenes().offer(module.alias, module.name);
    }
    modules().define("extern/StoryBoard");
    modules().define("extern/StoryScene");
    modules().define("game/LayerSidebarSec");
    // Both loading modules write the same `G::scene_loading()`, so the one that loads later
    // decides which loading table is used.
    modules().define("lib/loadings/QEX/scene_loading", [] {
        base::GameConfig::seedFromClock();
        G::scene_loading() = extras::loading::animatedLoading();
    });
    modules().define("lib/loadings/QEX/scene_loading1",
                     [] { G::scene_loading() = extras::loading::pictureLoading(); });
}

}  // namespace

std::string sceneChoices() {
    std::vector<std::string> aliases{
        scene_home,         scene_selection_One,   scene_map,          scene_spa,
        scene_makeup,       scene_dress,           scene_dress_sec,    scene_show,
        "scene_characters", "scene_selection_Sec", "ParticlePathScene"};
    std::vector<std::string> names;
    for (const ExtraModule& module : extraModules()) {
        // Keeps each alias to one mention: `scene_selection` is added by the first of its three
        // modules and skipped for the other two, and the carousel's alias is in the list already.
        // Module names need no such test.
        if (std::ranges::count(aliases, module.alias) == 0) aliases.emplace_back(module.alias);
        names.emplace_back(module.name);
    }
    // This module is defined outside the table of extra modules, so its name is added by hand; its
    // alias is in the opening list.
    names.emplace_back("extern/ParticlePath");
    return fmt::format(
        "Start with this scene, named by its alias ({}) or by the module that publishes it ({})",
        fmt::join(aliases, ", "), fmt::join(names, ", "));
}

void defineModules() {
    // A function that returns something fits here too, since a std::function with a void signature
    // drops the result. So `game_app` can serve as a loader, although other code uses the
    // application it returns.
    const std::pair<const char*, std::function<void()>> loaders[] = {
        {"base/GameApplication", game_app},
        {"base/Environment", Environment::setUp},
        {"lib/MoreGamesData", [] { G::moreGamesData().refresh(); }},
        {"database/database", loadCatalogue},
        {"database/database_map", G::map},
        {"database/database_select", [] { G::selection() = SelectionTable::withPlates(); }},

        {"extern/Helper", getHelperInstance},
        {"extern/GlobalObj", loadGameState},
        {"extern/SceneLoading", config_loadingUI},
        {"config/event", Event::load},
        {"config/config_menu", config_menu::load},
        {"config/config_scene_effects", config_scene_effects},

        {"game.scene_characters", publishing<screens::partner::CharactersScene>("scene_characters")},
        {"game.SceneHome", publishing<screens::title::HomeScene>(scene_home)},
        {"game.scene_selection_One", publishing<screens::selection::SelectionScene>(scene_selection_One)},
        {"game.scene_select_sec", screens::partner::GridScene::load},
        {"game.SceneMap", loadMap},
        {"game.SceneSpa", publishing<screens::spa::SpaScene>(scene_spa)},
        {"game.SceneMakeup", publishing<screens::makeup::MakeupScene>(scene_makeup)},
        {"game.SceneDress", screens::dress::DressScene::load},
        {"game.SceneDressSec", screens::dress::DressSceneSec::load},
        {"game.SceneShow", publishing<screens::show::ShowScene>(scene_show)},
    };
    for (const auto& [name, load] : loaders) modules().define(name, load);
    for (const char* name : kPlainModules) modules().define(name);
    defineExtraModules();
    defineHelperModules();
}

}  // namespace app
