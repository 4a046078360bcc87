/*
 * Plays the host's dialogs, about page and advert cards on a test stage and checks which events
 * reach the game, and in what order. Touches, back keys, advert events, dialog answers and
 * application hooks all go into one list, so their order can be compared directly. A test acts,
 * then calls news(), which lets the stage run for a moment and takes the list. Some tests also
 * look at pixels, to see what is dimmed or covered.
 */
#include "engine/actions/Actions.h"
#include "host/AboutUsPage.h"
#include "host/Utils.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace host;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes touches, keys, answers, advert events and application hooks in one list.
struct Listening : Stage {
    explicit Listening(Options options = {}) : Stage(std::move(options)) {
        scene().setTouchHandler([this](TouchPhase phase, Vec2 point) {
            // The phase's number picks the word, so the four words must stay in the order of the
            // enum. Only x is noted, rounded: a touch at 10 reads "down 10".
            note(std::string(std::array{"down ", "move ", "up ", "cancel "}[static_cast<size_t>(phase)]) +
                 std::to_string(std::lround(point.x)));
            return true;
        });
        scene().setBackKeyHandler([this] { note("back"); });
        adverts.registerScriptCallback([this](std::string_view event) { note(event); });
    }

    void note(std::string_view what) const { application->heard.emplace_back(what); }
    // Runs 0.2 seconds before it looks, so that events sent on a later frame are in. The list is
    // left empty, so each call returns only what came since the last.
    std::vector<std::string> news() {
        player.wait(0.2);
        return std::exchange(application->heard, {});
    }
    void ask() const {
        Utils::sharedUtils().startAlertView("Reset", "Are you sure?", "Yes", "Cancel",
                                            [this](std::string_view event) { note(event); });
    }
    // Something must be open on the overlay, as its top is used without a check. Buttons count
    // from 0, and at() throws for an index past the last.
    Vec2 button(size_t index) { return host.overlay().top()->buttons.at(index)->getWorldBox().centre(); }

    AdsPopupManager& adverts = AdsPopupManager::sharedManager();
};

struct Dialogs : testing::Test, Listening {};

TEST_F(Dialogs, AreModalAndAnswerOnceByTheButtonTapped) {
    add(std::make_shared<ColorLayer>(kWhite));
    ask();
    player.tap({10, 10});
    // Sliding from one button to the other answers nothing, and the tap before it, outside the
    // buttons, does not reach the game either.
    player.drag(0.1, std::array{button(0), button(1)});
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_LT(seen(10, 10).g, 150) << "the game is dimmed behind it";

    const Vec2 yes = button(0);
    player.tap(yes);
    EXPECT_THAT(news(), ElementsAre("alertViewYes"));
    ask();
    player.tap(button(1));
    // The dialog has gone, so the same point that was blocked before now reaches the game.
    player.tap({10, 10});
    EXPECT_THAT(news(), ElementsAre("alertViewCancel", "down 10", "up 10"));
    EXPECT_EQ(seen(10, 10), kWhite);
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

TEST_F(Dialogs, AFingerThatIsDownStillDeliversItsReleaseAndPressesNothing) {
    host.touch(TouchPhase::Began, {10, 10});
    ask();
    host.touch(TouchPhase::Moved, button(0));
    host.touch(TouchPhase::Ended, button(0));
    // The game hears nothing of the move, and the release comes to it with x 10, where the touch
    // began, although the finger lifts over the button.
    EXPECT_THAT(news(), ElementsAre("down 10", "up 10"));
    EXPECT_NE(host.overlay().top(), nullptr);
}

TEST_F(Dialogs, TheBackKeyClosesThemOneByOneBeforeItReachesTheGame) {
    ask();
    Utils::sharedUtils().messageBox("Photo Saved!", "Done", "Ok", [&] { note("ok"); });
    AboutUsPage::sharedInstance().show();
    // The last opened closes first: the about page without a word, then the message box with "ok",
    // then the alert with its cancel answer. Only the fourth press finds nothing open and goes to
    // the game.
    for (int i = 0; i < 4; ++i) host.backKey();
    EXPECT_THAT(news(), ElementsAre("ok", "alertViewCancel", "back"));
}

TEST_F(Dialogs, TheGameRunsOnBeneathThemUnlessItIsPaused) {
    // One tick fits into the 0.2 seconds that news() runs.
    scene().runAction(actions::every(0.2, [&] { note("tick"); }));
    ask();
    EXPECT_THAT(news(), ElementsAre("tick"));
    // The pause stops the game's actions, so no tick is heard, but the dialog above still takes
    // its tap.
    Utils::pauseGame();
    player.tap(button(0));
    EXPECT_THAT(news(), ElementsAre("alertViewYes"));
    Utils::resumeGame();
    EXPECT_THAT(news(), ElementsAre("tick"));
}

TEST(Adverts, ByDefaultNoRequestIsAnsweredAndNoIdIsLogged) {
    Listening game;
    const std::string log = logOf([&] {
        game.adverts.configNormalAds("secret", "secret");
        game.adverts.configCrossPromote("secret");
        game.adverts.configAdNetwork("secret", "secret");
        Analytics::startSession("secret");
        game.adverts.preloadAllAds();
        game.adverts.showBannerAd();
        game.adverts.showInterstitial();
        game.adverts.showVantro();
        EXPECT_THAT(game.news(), IsEmpty());
    });
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
    EXPECT_TRUE(game.host.analytics().isStarted());
    EXPECT_FALSE(game.adverts.bannerIsShowing());
    EXPECT_EQ(game.host.overlay().top(), nullptr);
}

TEST(Adverts, EachHouseCardShowsOnceAndReportsItsClosing) {
    const struct {
        void (AdsPopupManager::*request)();
        size_t button;
        const char* shown;
        const char* closed;
    } cases[] = {
        {&AdsPopupManager::showInterstitial, 0, "interstitialDidShow", "interstitialDidDismiss"},
        {&AdsPopupManager::showInterstitialCrossPromote, 0, "interstitialDidShow", "interstitialDidDismiss"},
        {&AdsPopupManager::showVantro, 0, "vantroDidShow", "vantroDidClickOK"},
        {&AdsPopupManager::showVantro, 1, "vantroDidShow", "vantroDidClickCancel"},
    };
    Listening game({.device = Device::IPhone4, .adverts = Adverts::House});
    // Each request is made twice while the first is still waiting, yet one card is shown. The
    // cards must close by the tap, or the next case would start with one open.
    for (const auto& [request, button, shown, closed] : cases) {
        (game.adverts.*request)();
        (game.adverts.*request)();
        // Reads the list directly, as news() would run the stage and let the event arrive.
        EXPECT_THAT(game.application->heard, IsEmpty()) << "never inside the request";
        EXPECT_THAT(game.news(), ElementsAre(shown));
        // The button's centre, even moved on by 42, has to lie on the screen.
        EXPECT_TRUE(Rect::of({640, 960}).contains(game.button(button) + 42.0F));
        game.player.tap(game.button(button));
        EXPECT_THAT(game.news(), ElementsAre(closed));
    }
    EXPECT_THAT(game.director.files().missing(), IsEmpty());
}

TEST(Adverts, OnAndroidACardSendsTheGameToTheBackground) {
    Listening game({.device = Device::Android, .adverts = Adverts::House});
    game.adverts.showInterstitial();
    // Due after 0.1 seconds, within the first news(), but it is not heard there because the card
    // has put the game in the background. It comes only after the card is closed.
    game.scene().runAction(actions::after(0.1, [&] { game.note("timer"); }));
    EXPECT_THAT(game.news(), ElementsAre("interstitialDidShow", "background"));
    // The card has already sent the game to the background, so this adds no second "background" to
    // the list.
    game.host.enterBackground();
    game.host.enterForeground();
    game.host.backKey();
    EXPECT_THAT(game.news(), ElementsAre("foreground", "interstitialDidDismiss", "timer"));
}

TEST(Adverts, TheHouseBannerTakesItsOwnTouchesOnly) {
    Listening game({.device = Device::IPad, .adverts = Adverts::House});
    game.adverts.preloadAllAds();
    game.adverts.showBannerAd();
    EXPECT_THAT(game.news(), ElementsAre("loadBannerSuccess"));
    // The banner's lower edge lies between y 930 and y 940. So of the taps below, the one at 930
    // goes to the game and the one at 1000 to the banner, which opens its card.
    EXPECT_NE(game.seen(5, 940), kBlack);
    EXPECT_EQ(game.seen(5, 930), kBlack);

    game.player.tap({5, 930});
    game.player.tap({5, 1000});
    EXPECT_THAT(game.news(), ElementsAre("down 5", "up 5", "willPresentModalViewForBanner"));
    game.player.tap(game.button(0));
    EXPECT_THAT(game.news(), ElementsAre("didDismissModalViewForBanner"));

    game.adverts.setBannerAdPosition(BannerPosition::Bottom);
    EXPECT_NE(game.seen(5, 50), kBlack);
    game.adverts.hideBannerAd();
    EXPECT_FALSE(game.adverts.bannerIsShowing());
    EXPECT_EQ(game.seen(5, 50), kBlack);
}

}  // namespace
