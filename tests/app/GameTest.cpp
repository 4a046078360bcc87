/*
 * Checks how the game starts and what it refuses: the values set on each device, the order in
 * which modules load, the log and error for an unknown scene, a return to the foreground with no
 * scenes, and second copies of the singletons. The tests build a Playing game and read the results
 * through it or through globals such as modules() and audio(). The checks for leftovers come after
 * the game has gone out of scope.
 */
#include "base/Modules.h"
#include "base/config/GameConfig.h"
#include "base/config/ScriptList.h"
#include "base/loading/LoadingLayerUI.h"
#include "kit/bench/NotScroll.h"
#include "kit/state/GameContext.h"
#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "support/Playing.h"

namespace {
using namespace kit;
using namespace support;

TEST(Start, SetsUpEveryDeviceAndLeavesNothingBehind) {
    for (const Device device : kAllDevices) {
        Playing game({.device = device});
        EXPECT_EQ(G::canvasSize(), game.director.getVisibleSize());
        // Comparing two truth values checks both ways: the ID must be empty on Android and filled
        // in on every other device.
        EXPECT_EQ(G::AppStoreID() == "", device == Device::Android);
        EXPECT_EQ(game.host.analytics().isStarted(), device != Device::Android);
        EXPECT_EQ(audio().getMusicVolume(), 0.5F);
        EXPECT_THAT(game.director.files().missing(), IsEmpty());

        const Words& loaded = modules().loaded();
        // The score boards' module has loaded three of them before the start.
        Words scriptList(kScriptList.begin(), kScriptList.end());
        // The search below wants the names as one unbroken run, so the three that were loaded
        // earlier have to come out of the expected list first.
        std::erase_if(scriptList, [](const std::string& name) {
            return name == "base/Layer" || name == "base/SpriteLayer" || name == "base/ButtonLayer";
        });
        EXPECT_FALSE(std::ranges::search(loaded, scriptList).empty())
            << "the rest of the script list, in order";
        EXPECT_EQ(std::ranges::count(loaded, "base/Environment"), 1);
    }
    // These counts stand outside the loop because each game is destroyed at the end of its own
    // pass; inside it, live nodes and textures would still be counted.
    EXPECT_EQ(Node::liveCount(), 0U);
    EXPECT_EQ(engine::Texture::liveBytes(), 0U);
}

// The helpers that no screen calls are there from the start, as the older scripts expect: some before the
// framework, the sparkle paths after the screens, and two of them again under their second names.
TEST(Start, LoadsTheEntryModulesAndTheScreensInTheirOrder) {
    const Playing game({.device = Device::IPad});
    const Words& loaded = modules().loaded();
    // Other modules may lie between the names, as only their order counts. The search resumes at
    // the entry just found and not after it, so the same name given twice in a row would match a
    // single entry.
    auto inOrder = [&](const Words& names) {
        auto at = loaded.begin();
        for (const std::string& name : names)
            if ((at = std::find(at, loaded.end(), name)) == loaded.end()) return false;
        return true;
    };
    EXPECT_TRUE(
        inOrder({"base/GameApplication", "database/database", "dressConfig/dressAPI", "database/database_map",
                 "dressConfig/countScore", "dressConfig/SpaScore", "base/Scene"}));
    EXPECT_TRUE(
        inOrder({"game.scene_characters", "game.SceneHome", "game.scene_selection_One",
                 "game.scene_select_sec", "game.SceneMap", "game.SceneShow", "game.SceneSpa",
                 "game.SceneMakeup", "game.SceneDress", "game.SceneDressSec", "dressConfig/ParticlePath"}));
    // Names are compared as plain text, so the dotted "dressConfig.dressAPI" is a different entry
    // from "dressConfig/dressAPI" and shows the second load.
    EXPECT_TRUE(inOrder({"game.scene_select_sec", "dressConfig.dressAPI"}));
    EXPECT_TRUE(inOrder({"dressConfig/countScore", "base/Layer", "base/SpriteLayer", "base/ButtonLayer",
                         "dressConfig/SpaScore"}));
    EXPECT_TRUE(
        inOrder({"game.SceneDress", "dressConfig.ParticlePath", "dressConfig.Path", "game.SceneDressSec"}));
    EXPECT_TRUE(scenes().has("ParticlePathScene"));
}

TEST(Start, AFailureIsReportedAndEndsIt) {
    std::string error;
    // errorOf sits inside logOf, so one failed start yields both the error text and the log
    // written on the way to it.
    const std::string log = logOf([&] { error = errorOf([] { Playing({.scene = "scene_nowhere"}); }); });
    EXPECT_EQ(error, "There is no scene called scene_nowhere.");
    const std::string rule(40, '-');
    EXPECT_THAT(log, HasSubstr(rule + "\nERROR: _scene == nil\n\n"));
    EXPECT_THAT(log, HasSubstr(rule + "\nERROR: " + error));
}

TEST(Start, AReturnToTheForegroundBeforeAnyScreenDoesNothing) {
    Playing game;
    game.director.dropScenes();
    game.host.enterForeground();
    EXPECT_FALSE(config_loadingUI().m_layerResume->getParent());
}

TEST(Singletons, RefuseASecondConstruction) {
    const Playing game;
    // This call makes sure that a GameContext exists, so that the construction tried below is a
    // second one.
    getGameContextInstance();
    // The type_identity argument only carries the type, so that the lambda can be told which class
    // to construct without being given an object of it.
    const auto refusal = []<typename T>(std::type_identity<T>) { return errorOf([] { T second; }); };
    using std::type_identity;
    EXPECT_EQ(refusal(type_identity<GameApplication>()), "GameApplication.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<GameConfig>()), "GameConfig.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<SoundEffects>()), "SoundEffects.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<SceneEffects>()), "SceneEffects.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<LoadingLayerUI>()), "LoadingLayerUI.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<GlobalObj>()),
              "\"GlobalObj\" 为全局单例类，外部无法使用\"new()\"创建新对象");
    // For these four only the quoted class name and the space after it are compared, not the rest
    // of the message.
    EXPECT_THAT(refusal(type_identity<GameDatas>()), HasSubstr("\"GameDatas\" "));
    EXPECT_THAT(refusal(type_identity<GameContext>()), HasSubstr("\"GameContext\" "));
    EXPECT_THAT(refusal(type_identity<Helper>()), HasSubstr("\"Helper\" "));
    EXPECT_THAT(refusal(type_identity<NotScroll>()), HasSubstr("\"NotScroll\" "));
}

}  // namespace
