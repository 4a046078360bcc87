/*
 * Times the older loading screens frame by frame against an advert bridge that logs each request
 * with its time. A test starts a loading table, steps the player until the next scene runs and
 * compares the seconds taken and the requests logged. Since start() already plays one frame,
 * measurements that follow it add 1/60 of a second.
 */
#include "base/Modules.h"
#include "base/SceneRegistry.h"
#include "extras/loading/OlderLoading.h"
#include "kit/menu/MenuLayer.h"
#include "support/ScriptedAdverts.h"

namespace {
using namespace base;
using namespace support;
using namespace host::advert_event;
using extras::loading::animatedLoading;
using extras::loading::pictureLoading;

struct OlderLoading : testing::Test, Playing {
    explicit OlderLoading(Device device = Device::IPhone4)
        : Playing({.device = device}, [](Playing& game) {
              // The scripted bridge goes in while the base is being constructed, because the
              // member below casts the host's adverts to that type as soon as the base is ready.
              game.host.replaceAdverts(std::make_unique<ScriptedAdverts>(game.player));
          }) {}

    void start(const LoadingTable& table, std::optional<std::string> adType) {
        const LoadingTable::NextScene next = [] { return scenes().at("scene_next").create({}); };
        director.replaceScene(table.create(std::nullopt, next, std::move(adType)));
        // Brings the loading screen on before anyone measures. In the looping tests the running
        // screen is still scene_next from the round before, and untilNextScene would otherwise end
        // at once.
        player.step();
    }

    /// Seconds until the next screen runs, up to a minute.
    double untilNextScene() {
        const auto started = player.time();
        // At 60 frames a second 3600 frames make the minute. Running out of frames is no failure
        // here; the caller's comparison of the time has to catch it.
        for (int frame = 0; frame < 3600 && alias() != "scene_next"; ++frame) player.step();
        return engine::toSeconds(player.time() - started);
    }

    ScriptedAdverts& bridge = static_cast<ScriptedAdverts&>(host.adverts());
};

struct Variant {
    const char* name;
    LoadingTable (*table)();
    /// Until the first check that finds the preload done.
    double firstCheck;
    /// When the countdown first runs out.
    double retry;
};
// The figures agree with thirty checks a tenth of a second apart: 0.4 + 29 × 0.1 = 3.3 and 0.1 +
// 29 × 0.1 = 3.0.
constexpr std::array kVariants{Variant{"animated", animatedLoading, 0.4, 3.3},
                               Variant{"picture", pictureLoading, 0.1, 3.0}};

TEST_F(OlderLoading, WithoutAKnownAdvertTypeTheNextScreenFollowsTheFirstCheck) {
    for (const Variant& variant : kVariants) {
        for (const std::optional<std::string>& adType :
             {std::optional<std::string>(), std::optional<std::string>("FULLAD")}) {
            SCOPED_TRACE(variant.name);
            start(variant.table(), adType);
            // The next scene runs half a second after the wait ends, so the animated variant takes
            // 0.9 seconds and the picture 0.6.
            EXPECT_NEAR(untilNextScene() + 1.0 / 60, variant.firstCheck + 0.5, 0.02);
            EXPECT_THAT(bridge.requests, IsEmpty());
            EXPECT_FALSE(bridge.hasBanner);
        }
    }
}

TEST_F(OlderLoading, AnAdvertThatNeverShowsIsAskedForTwiceAndThenGivenUp) {
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        const auto began = player.time();
        start(variant.table(), "CBCP");
        const double seconds = untilNextScene() + 1.0 / 60;
        // The second countdown lasts another 3 seconds, which gives 6.8 seconds for the animated
        // variant and 6.5 for the picture.
        EXPECT_NEAR(seconds, variant.retry + 3 + 0.5, 0.02);
        const double startedAt = engine::toSeconds(began);
        EXPECT_THAT(bridge.requests, ElementsAre(fmt::format("cross {:.1f}", startedAt + 1.5),
                                                 fmt::format("cross {:.1f}", startedAt + variant.retry)));
        bridge.requests.clear();
    }
}

TEST_F(OlderLoading, TPAsksForAnInterstitialAndEachSceneRetriesOnce) {
    for (int scene = 0; scene < 2; ++scene) {
        const auto began = player.time();
        start(pictureLoading(), "TP");
        untilNextScene();
        const double startedAt = engine::toSeconds(began);
        // Taking the requests out leaves the log empty for the second scene, which must again ask
        // twice: the retry is not used up by the first.
        EXPECT_THAT(std::exchange(bridge.requests, {}),
                    ElementsAre(fmt::format("full {:.1f}", startedAt + 1.5),
                                fmt::format("full {:.1f}", startedAt + 3.0)));
    }
}

struct OlderLoadingOnAndroid : OlderLoading {
    OlderLoadingOnAndroid() : OlderLoading(Device::Android) {}
};

TEST_F(OlderLoadingOnAndroid, AnAdvertThatShowsEndsTheWaitWithoutWaitingForItToClose) {
    start(animatedLoading(), "CBCP");
    wait(2);
    bridge.report(kInterstitialDidDismiss);
    bridge.report(kVantroDidShow);
    wait(0.2);
    EXPECT_NE(alias(), "scene_next");
    bridge.report(kInterstitialDidShow);
    // Neither the dismissal nor the other bridge's report may end the wait. Had one done so, 0.2
    // seconds would already be gone and about 0.4 remain, below the 0.49 that the tolerance
    // allows.
    EXPECT_NEAR(untilNextScene() + 1.0 / 60, 0.6, 0.11);
    EXPECT_THAT(bridge.requests, ElementsAre("cross 1.5"));
}

TEST(OlderLoadingInPreview, BothCountdownsTakeElevenChecks) {
    Playing game({.device = Device::IPad, .preview = true});
    const LoadingTable::NextScene next = [] { return scenes().at("scene_next").create({}); };
    game.director.replaceScene(animatedLoading().create(std::nullopt, next, "CBCP"));
    // Checks a tenth apart from 0.4 on put the eleventh at 1.4 and the twenty-second at 2.5; half
    // a second more makes about 3.0, against 6.8 outside preview.
    game.wait(2.8);
    EXPECT_NE(game.alias(), "scene_next");
    game.wait(0.2);
    EXPECT_EQ(game.alias(), "scene_next");
}

TEST_F(OlderLoading, ItsModuleLeavesTheGamesOwnSwitchAsItWasAndServesTheMenu) {
    modules().require("lib/loadings/QEX/scene_loading1");
    ASSERT_TRUE(G::scene_loading());
    game_app().switchWithScene("scene_next", {AdType::CBCP});
    EXPECT_EQ(game_app().currentScene()->className(), "LoadingScene");
    EXPECT_NEAR(untilNextScene(), 2.2, 0.05) << "the game's own loading scene waits as it always has";

    auto menu = kit::MenuLayer::create();
    // The menu goes to a different scene from the switch above, so the loop below watches for that
    // alias under its own limit of five seconds.
    menu->nextSceneCreateFunc = [] { return scenes().at("scene_bare").create({}); };
    root().addChild(menu);
    menu->onForward();
    player.step();
    EXPECT_EQ(alias(), "scene_loading");
    EXPECT_TRUE(showing(*director.getRunningScene(), "loadings/ROZ/portrait/640x960.png"));
    const auto started = player.time();
    while (alias() != "scene_bare" && player.time() - started < engine::fromSeconds(5)) player.step();
    // No advert is asked for on this way, so the time is the picture variant's first check at 0.1
    // plus the half second.
    EXPECT_NEAR(engine::toSeconds(player.time() - started), 0.6, 0.05);
}

TEST_F(OlderLoading, ThePictureVariantShowsItsPortraitAndPreloadsTheLists) {
    const LoadingTable::NextScene next = [] { return scenes().at("scene_next").create({}); };
    director.replaceScene(pictureLoading().create(PreloadList{.images = {G::nilPic()}}, next, std::nullopt));
    // Stays short of the picture variant's first check at 0.1 seconds, so the loading screen is
    // still the one running.
    wait(0.05);
    EXPECT_TRUE(showing(*director.getRunningScene(), "loadings/ROZ/portrait/640x960.png"));
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

}  // namespace
