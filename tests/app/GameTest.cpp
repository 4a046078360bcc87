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
        EXPECT_EQ(G::AppStoreID() == "", device == Device::Android);
        EXPECT_EQ(game.host.analytics().isStarted(), device != Device::Android);
        EXPECT_EQ(audio().getMusicVolume(), 0.5F);
        EXPECT_THAT(game.director.files().missing(), IsEmpty());

        const Words& loaded = modules().loaded();
        EXPECT_FALSE(std::ranges::search(loaded, kScriptList).empty())
            << "the script list, whole and in order";
        EXPECT_EQ(std::ranges::count(loaded, "base/Environment"), 1);
    }
    EXPECT_EQ(Node::liveCount(), 0U);
    EXPECT_EQ(engine::Texture::liveBytes(), 0U);
}

TEST(Start, AFailureIsReportedAndEndsIt) {
    std::string error;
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
    getGameContextInstance();
    const auto refusal = []<typename T>(std::type_identity<T>) { return errorOf([] { T second; }); };
    using std::type_identity;
    EXPECT_EQ(refusal(type_identity<GameApplication>()), "GameApplication.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<GameConfig>()), "GameConfig.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<SoundEffects>()), "SoundEffects.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<SceneEffects>()), "SceneEffects.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<LoadingLayerUI>()), "LoadingLayerUI.new()--->access error!");
    EXPECT_EQ(refusal(type_identity<GlobalObj>()),
              "\"GlobalObj\" 为全局单例类，外部无法使用\"new()\"创建新对象");
    EXPECT_THAT(refusal(type_identity<GameDatas>()), HasSubstr("\"GameDatas\" "));
    EXPECT_THAT(refusal(type_identity<GameContext>()), HasSubstr("\"GameContext\" "));
    EXPECT_THAT(refusal(type_identity<Helper>()), HasSubstr("\"Helper\" "));
    EXPECT_THAT(refusal(type_identity<NotScroll>()), HasSubstr("\"NotScroll\" "));
}

}  // namespace
