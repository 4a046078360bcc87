/*
 * Checks how the game passes from one screen to the next, and what adverts and a trip to the
 * background do to that. Scripted adverts record each request and show nothing by themselves; a
 * test reports their events by hand and measures the time until the next screen arrives or the
 * resume overlay goes. Where an advert interrupts a touch, the tests also check that the touch
 * gets its end. The last tests cover the preview, the loading pictures, and a scene's music, voice
 * and ticking.
 */
#include "base/config/GameConfig.h"
#include "base/loading/LoadingLayerUI.h"
#include "support/Playing.h"
#include "support/ScriptedAdverts.h"

namespace {
using namespace base;
using namespace support;
using namespace host::advert_event;

struct Switching : InGame {
    // The scripted adverts are put in while the game is being set up; the bridge member below
    // relies on it, because its cast is unchecked.
    explicit Switching(Device device = Device::IPhone4)
        : InGame({.device = device}, [](Playing& game) {
              game.host.replaceAdverts(std::make_unique<ScriptedAdverts>(game.player));
          }) {}

    /// The time from now until it holds, up to a minute.
    double until(const std::function<bool()>& condition) {
        const auto start = player.time();
        for (int frame = 0; frame < 3600 && !condition(); ++frame) player.step();
        return engine::toSeconds(player.time() - start);
    }
    double untilNextScene() {
        return until([this] { return alias() == "scene_next"; });
    }
    bool hasOverlay() const { return director.getRunningScene()->getChildByTag(5000) != nullptr; }
    double untilOverlayGoes() {
        return until([this] { return !hasOverlay(); });
    }
    // The cast throws when another kind of scene is running, such as the loading scene or a
    // transition.
    BareScene& scene() const { return dynamic_cast<BareScene&>(*director.getRunningScene()); }

    void leaveAndReturn() {
        host.enterBackground();
        host.enterForeground();
    }

    /// A finger lands, and an advert shows and closes before it lifts; then the player taps twice. What the
    /// screen's root layer hears of it.
    Words tapsAfterAnInterruptedTouch() {
        Words heard;
        root().touchBeganHandler = [&](Layer&, Vec2 point) {
            heard.push_back(fmt::format("began {}", point.x));
            return true;
        };
        root().touchEndedHandler = [&](Layer&, Vec2 point) {
            heard.push_back(fmt::format("ended {}", point.x));
        };
        // This finger is never lifted by the test, so an end for it can only come from the game.
        down({10, 10});
        bridge.report(kInterstitialDidShow);
        bridge.report(kInterstitialDidDismiss);
        tap({20, 20});
        tap({30, 30});
        return heard;
    }

    ScriptedAdverts& bridge = static_cast<ScriptedAdverts&>(host.adverts());
};

/// The touch left open ends where the next one begins.
const Words kRepaired{"began 10", "ended 20", "began 20", "ended 20", "began 30", "ended 30"};

TEST_F(Switching, WithoutAnAdvertTheLoadingPictureStaysForNineTenthsOfASecond) {
    game_app().switchWithScene("scene_bare");
    // The second switch comes before the first has got anywhere, and the later target is the one
    // that must arrive.
    game_app().switchWithScene("scene_next");
    EXPECT_EQ(game_app().currentScene()->className(), "LoadingScene");
    wait(0.5);
    EXPECT_TRUE(showing(*director.getRunningScene(), "lib/loadings/KVO/portrait/640x960.png"));
    // With the half second already waited, this makes the 0.9.
    EXPECT_NEAR(untilNextScene(), 0.4, 1e-9);
    EXPECT_THAT(bridge.requests, IsEmpty());
    EXPECT_FALSE(bridge.hasBanner);
}

TEST_F(Switching, AnAdvertThatNeverShowsIsRequestedTwiceAndGivenUp) {
    game_app().switchWithScene("scene_next", {AdType::CBCP});
    EXPECT_NEAR(untilNextScene(), 2.2, 1e-9);
    // With no event reported, the loading asks again once, and the switch goes through all the
    // same.
    EXPECT_THAT(bridge.requests, ElementsAre("cross 1.5", "cross 1.6"));
    EXPECT_EQ(scene().getSceneData().adType, AdType::CBCP);
    EXPECT_FALSE(G::CBCPOn());
}

TEST_F(Switching, OnIOSTheGameStandsStillUnderAnAdvert) {
    game_app().switchWithScene("scene_next", {AdType::FULLAD});
    wait(1.55);
    bridge.report(kInterstitialDidShow);
    EXPECT_TRUE(director.isPaused());
    wait(30);
    bridge.report(kInterstitialDidDismiss);
    // The half minute under the advert doesn't count: 0.55 is left after it closes, however long
    // it stayed.
    EXPECT_NEAR(untilNextScene(), 0.55, 1e-9);
    EXPECT_THAT(bridge.requests, ElementsAre("full 1.5"));
}

TEST_F(Switching, EveryClosingAdvertEndsTheTouchThatItInterrupted) {
    std::vector<Vec2> ends;
    root().touchEndedHandler = [&](Layer&, Vec2 point) { ends.push_back(point); };
    for (const auto& [shown, closed] : {std::pair{kInterstitialDidShow, kInterstitialDidDismiss},
                                        {kVantroDidShow, kVantroDidClickOK},
                                        {kVantroDidShow, kVantroDidClickCancel},
                                        {kWillPresentModalViewForBanner, kDidDismissModalViewForBanner}}) {
        ends.clear();
        down({10, 10});
        bridge.report(shown);
        EXPECT_TRUE(director.isPaused());
        bridge.report(closed);
        // The touch has been ended by now, so this late lift must not bring a second end.
        up({10, 10});
        EXPECT_FALSE(director.isPaused());
        // The end is reported at the centre of the 640 × 960 screen and not where the finger was.
        EXPECT_THAT(ends, ElementsAre(IsAt(320, 480)));
        EXPECT_EQ(scene().events.back(), closed);
    }
}

// Under the resume overlay the screen is not alone in its scene, so the touch is not ended at once.
TEST_F(Switching, UnderTheOverlayTheNextTouchEndsTheOneThatAnAdvertInterrupted) {
    leaveAndReturn();
    ASSERT_TRUE(hasOverlay());
    EXPECT_EQ(tapsAfterAnInterruptedTouch(), kRepaired);
}

TEST_F(Switching, ATransitionBuildsTheScreenAtOnceAndAsksForNoAdvert) {
    const SceneEffects& effects = config_scene_effects();
    for (const auto& maker : {effects.kTransitionFade, effects.kTransitionPageTurn,
                              effects.kTransitionProgressRadialCCW, effects.kTransitionFadeTR}) {
        game_app().switchWithScene("scene_next", {AdType::FULLAD}, maker);
        // The new screen is current at once, while the running scene is a wrapper until the
        // transition is over, 0.25 + 0.5 s later.
        const auto next = game_app().currentScene();
        wait(0.25);
        EXPECT_EQ(director.getRunningScene()->className(), "SceneEffects");
        // A return in the middle of a transition is answered with this message.
        EXPECT_THAT(logOf([&] { leaveAndReturn(); }), HasSubstr("LoadingScene is Showing"));
        EXPECT_NEAR(until([&] { return director.getRunningScene() == next; }), 0.5, 1e-9);
    }
    EXPECT_THAT(bridge.requests, IsEmpty());
    EXPECT_EQ(errorOf([] { game_app().switchWithScene("scene_bare", {}, TransitionMaker()); }),
              "ERROR: config_scene_effects_func must be a function!");
}

TEST_F(Switching, AScreensPreloadListIsLoaded) {
    // The entry is published again with the same maker as the bare scene but with the name of a
    // preload list, so the counts in the log come from that list.
    scenes().publish("scene_next", {scenes().at("scene_bare").create, "spa"});
    game_app().switchWithScene("scene_next");
    EXPECT_THAT(logOf([&] { wait(0.3); }), HasSubstr("loaded 0 images, 18 sounds and 0 musics"));
    scenes().publish("scene_next", {scenes().at("scene_bare").create, "global"});
    game_app().switchWithScene("scene_next");
    EXPECT_THAT(logOf([&] { wait(0.3); }), HasSubstr("13 sounds"));
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

TEST_F(Switching, TheResumeOverlayCoversTheScreenOnEveryReturn) {
    leaveAndReturn();
    EXPECT_FALSE(bridge.hasBanner);
    wait(1);
    leaveAndReturn();
    // The overlay was already up for 1 s, and 1 + 1.1 makes the 2.1 of a fresh one, so a second
    // return doesn't start its time again.
    EXPECT_NEAR(untilOverlayGoes(), 1.1, 1e-9);
    // The record is emptied here, so that the next check sees later requests only.
    EXPECT_THAT(std::exchange(bridge.requests, {}), ElementsAre("full 1.5", "full 1.5"));
    EXPECT_TRUE(bridge.hasBanner);

    // The first overlay's request is still on record, so the second retries at once.
    leaveAndReturn();
    EXPECT_NEAR(untilOverlayGoes(), 0.7, 1e-9);
    // The long wait shows that the one retry isn't followed by others.
    wait(5);
    EXPECT_THAT(bridge.requests, ElementsAre("full 2.2"));

    leaveAndReturn();
    bridge.report(kInterstitialDidShow);
    bridge.report(kInterstitialDidDismiss);
    EXPECT_NEAR(untilOverlayGoes(), 0.6, 1e-9);
    EXPECT_THAT(scene().events, ElementsAre(kInterstitialDidShow, kInterstitialDidDismiss));
}

TEST_F(Switching, AnOverlayGoesDownWithItsScreenAndServesTheNext) {
    leaveAndReturn();
    game_app().switchWithScene("scene_next");
    untilNextScene();
    leaveAndReturn();
    // The full time shows that nothing is left of the overlay that went down with the old screen.
    EXPECT_NEAR(untilOverlayGoes(), 2.1, 1e-9);
}

struct SwitchingOnAndroid : Switching {
    SwitchingOnAndroid() : Switching(Device::Android) {}
};

TEST_F(SwitchingOnAndroid, TheLoadingWaitsForTheAdvertToClose) {
    game_app().switchWithScene("scene_next", {AdType::FULLAD});
    wait(1.55);
    bridge.report(kInterstitialDidShow);
    // Unlike on iOS the game keeps running under the advert, so the loading scene itself has to
    // hold back. After 30 s it is still there, and the same 0.55 remains once the advert closes.
    EXPECT_FALSE(director.isPaused());
    wait(30);
    EXPECT_EQ(alias(), "scene_loading");
    bridge.report(kInterstitialDidDismiss);
    EXPECT_NEAR(untilNextScene(), 0.55, 1e-9);
}

TEST_F(SwitchingOnAndroid, TheNextTouchEndsTheOneThatAnAdvertInterrupted) {
    // With no overlay in the scene, the outcome is still the one seen under the overlay: the open
    // touch ends where the next begins.
    EXPECT_EQ(tapsAfterAnInterruptedTouch(), kRepaired);
}

TEST_F(SwitchingOnAndroid, TheReturnFromAnAdvertLaysNoOverlay) {
    bridge.report(kVantroDidShow);
    leaveAndReturn();
    EXPECT_FALSE(hasOverlay());
    // The advert excuses one return only, so the second, with no advert before it, lays the
    // overlay.
    leaveAndReturn();
    EXPECT_TRUE(hasOverlay());
}

TEST(Preview, MarksTheBannerAndShowsNoAdverts) {
    Playing game({.device = Device::IPad, .preview = true, .adverts = host::Adverts::House});
    EXPECT_FALSE(adverts().bannerIsShowing());
    adverts().showBannerAd();
    // Showing the banner again must change nothing: the mark keeps its colour, and the single hide
    // below removes it.
    adverts().showBannerAd();
    // The mark's lower edge lies between these two points: 935 is tinted, 933 still black.
    EXPECT_THAT(game.seen(700, 935), Looks(Color{50, 0, 0}));
    EXPECT_THAT(game.seen(700, 933), Looks(engine::kBlack));
    adverts().hideBannerAd();
    EXPECT_FALSE(adverts().bannerIsShowing());
    EXPECT_FALSE(game.host.analytics().isStarted());

    game_app().switchWithScene("scene_next", {AdType::FULLAD});
    // The advert asked for is ignored, so the switch takes no longer than one without any.
    game.wait(0.9);
    EXPECT_EQ(game.alias(), "scene_next");
}

TEST(LoadingArt, EveryStudiosLayoutFillsTheScreenAndKeepsItsBarOnIt) {
    for (const Device device : {Device::IPhone4, Device::IPhone5, Device::IPad}) {
        Playing game({.device = device});
        for (const bool landscape : {false, true}) {
            // The flag is set by hand and the canvas keeps its portrait size, so the expected
            // width and height are swapped below. The two studios left out of the swap fill the
            // canvas as it stands.
            environment().device.isOrientationLandscape = landscape;
            for (const std::string studio : {"KVO", "DUV", "SUW", "JAX", "WEN", "ROZ", "EKO", "ZAL", "VEK",
                                             "LOJ", "OTREVA", "QEX", "LAUNCH"}) {
                const auto layer = config_loadingUI().getStudioLoadingLayer(studio);
                Size screen = G::canvasSize();
                if (landscape && studio != "QEX" && studio != "LAUNCH")
                    std::swap(screen.width, screen.height);
                EXPECT_EQ(layer->getLoadingBg()->getWorldBox(), Rect::of(screen)) << studio;
                // A layout may come without a bar, and then only its background is checked.
                if (const auto bar = layer->getProgressing()) {
                    EXPECT_NEAR(bar->getWorldBox().centre().x, screen.width / 2, 40) << studio;
                }
                // Thirteen layouts in two orientations would otherwise pile up their pictures in
                // the cache.
                textures().removeAllTextures();
            }
        }
        EXPECT_THAT(game.director.files().missing(), IsEmpty());
        EXPECT_EQ(errorOf([] { config_loadingUI().getStudioLoadingLayer("???"); }),
                  "找不到对应studio的Loading配置！");
    }
}

using Scenes = InGame;

TEST_F(Scenes, StartTheirMusicAndVoiceAndTickOnRequest) {
    struct Talking : Scene {
        std::optional<std::string> backgroundMusic() const override {
            return catalogue::sounds().tblMap.bkgndMusic;
        }
        std::optional<std::string> voiceOver() const override { return catalogue::sounds().tblMap.mapSpa; }
        void onUpdate(double interval) override { total += interval; }
        double total = 0;
    };
    const auto scene = std::make_shared<Talking>();
    director.pushScene(scene);
    // Asking twice must not make the scene tick twice per interval, which would double the total
    // below.
    scene->scheduleUpdate(true);
    scene->scheduleUpdate(true);
    wait(0.4);
    EXPECT_EQ(audio().currentMusic(), scene->backgroundMusic());
    EXPECT_THAT(heard(), IsEmpty());
    // The music is on by 0.4 s, but the voice waits a little longer and is first heard in this
    // tenth.
    wait(0.1);
    EXPECT_THAT(heard(), ElementsAre(scene->voiceOver()));

    director.popScene();
    wait(0.1);
    director.pushScene(scene);
    wait(1);
    // The total is no more than the half second before the scene was popped. The second after it
    // came back adds nothing, so ticking has to be requested again.
    EXPECT_NEAR(scene->total, 0.48, 1e-9);
}

}  // namespace
