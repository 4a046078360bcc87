/*
 * Drives the in-game menu and its popups by tapping buttons and reading back positions, images,
 * dialogs, banners, logs and saved photos. MenuScreen puts a menu over a two-coloured backdrop
 * that counts the taps reaching it, which shows whether the menu or a popup let a touch through.
 * Buttons other than the toggle slide, so a test opens the menu, waits, and only then presses.
 * Tests that vary the device, adverts or folder build their own game, while the rest share the
 * Menu fixture.
 */
#include "engine/files/WholeFile.h"
#include "kit/menu/MenuSets.h"
#include "kit/menu/Popups.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;
using enum MenuLayer::Type;

/// A menu over a screen that is blue above and red below.
struct MenuScreen : Playing {
    // The body can use backdrop because the members below are initialised before it runs.
    explicit MenuScreen(host::Options options = {.device = Device::IPhone4}) : Playing(std::move(options)) {
        const auto [width, height] = G::canvasSize();
        backdrop->addChild(block(kRed, {0, 0, width, height / 2}));
        backdrop->addChild(block(kBlue, {0, height / 2, width, height / 2}));
        backdrop->tapHandler = [this](Layer&) { ++tapsBelow; };
    }

    void press(MenuLayer::Type type) { tap(menu->getButton(type)); }
    // Both waits outlast the slide: the first lets the button reach its open place, the second
    // lets whatever it started settle.
    void choose(MenuLayer::Type type) {
        press(typeMenu);
        wait(0.6);
        press(type);
        wait(0.6);
    }
    void pressShown(const std::string& image) {
        tap(showing(root(), image));
        wait(0.4);
    }

    // Must stay declared before menu, whose initialiser passes it on; members are built in
    // declaration order.
    std::shared_ptr<Layer> backdrop = add(Layer::create(), {0, 0});
    std::shared_ptr<MenuLayer> menu =
        add(config_menu::createSpaMenu({backdrop, "scene_next"}), {0, 0}, 20, 1000);
    int tapsBelow = 0;
};

struct Menu : testing::Test, MenuScreen {};

TEST_F(Menu, SlidesOutOfTheToggleAndTakesOnlyTouchesOnItsButtons) {
    const auto place = [&](MenuLayer::Type type) { return menu->getButton(type)->getPosition(); };
    EXPECT_THAT(place(typeMenu), IsAt(87, 799.5));
    EXPECT_THAT(place(typeForward), IsAt(563, 799.5));
    EXPECT_THAT(place(typeMorePage), IsAt(72.5, 709.5));
    // This is where Reset will stand once the menu is open. While it is closed the touch has to
    // fall through to the backdrop.
    tap({87, 637});
    EXPECT_EQ(tapsBelow, 1);

    press(typeMenu);
    // The second press comes while the buttons are still sliding and must not turn them back, so
    // the menu ends up open.
    press(typeMenu);
    wait(0.6);
    // Open, Reset stands 162 below the toggle (799.5 - 162 = 637.5), and the more-page button
    // moves twice that, 709.5 - 324 = 385.5.
    EXPECT_THAT(place(typeReset), IsAt(87, 637.5));
    EXPECT_THAT(place(typeMorePage), IsAt(72.5, 385.5));
    EXPECT_THAT(place(typeHome), IsAt(213, 799.5));
    EXPECT_TRUE(showing(*menu, G::menu().common.close.image));

    int resets = 0;
    // Swaps the hook for a counter, so the press can be counted without a real reset.
    menu->replace<&MenuLayer::onReset>([&] { ++resets; });
    press(typeReset);
    wait(0.5);
    EXPECT_EQ(resets, 1);
    // Choosing Reset also closes the menu, which brings the button back under the toggle.
    EXPECT_THAT(place(typeReset), IsAt(87, 799.5));
    EXPECT_TRUE(showing(*menu, G::menu().common.menu.image));
}

TEST_F(Menu, NoButtonStaysLiveUnderTheClosedToggle) {
    // Waits before counting, so a slide that finishes late and re-enables a button is caught too.
    // Each listed type must exist in this menu, since the pointer is used unchecked.
    const auto liveOnes = [&] {
        wait(1);
        return std::ranges::count_if(std::array{typeSound, typeReset, typeCamera, typeRateUs, typeHome},
                                     [&](auto type) { return menu->getButton(type)->isTouchEnabled; });
    };
    menu->expandMenu(true);
    wait(0.2);
    // Closes 0.2 s into the opening slide, when both movements could overlap.
    menu->closeMenu(true);
    EXPECT_EQ(liveOnes(), 0);

    menu->expandMenu(false);
    // Here the menu opens without a slide, and the toggle is pressed straight after another
    // button.
    press(typeSound);
    press(typeMenu);
    EXPECT_EQ(liveOnes(), 0);
}

TEST_F(Menu, TheSoundButtonMutesEveryMenu) {
    choose(typeSound);
    // The sum is zero only when both volumes are, as neither can be negative.
    EXPECT_EQ(audio().getMusicVolume() + audio().getEffectsVolume(), 0);
    // A menu created after the muting must already show the muted image, so the state is not kept
    // per menu.
    EXPECT_TRUE(showing(*config_menu::createShowMenu(), G::menu().common.sound_off.image));
    // A plain press is enough, because the sound button leaves the menu open.
    press(typeSound);
    EXPECT_EQ(audio().getMusicVolume(), 0.5F);
    EXPECT_TRUE(showing(*menu, G::menu().common.sound_on.image));
}

TEST_F(Menu, HomeAsksFirstAndAQuestionLeftOpenGoesWithItsScreen) {
    choose(typeHome);
    EXPECT_EQ(dialog(),
              "Are you sure you want to return to the main menu? Your current progress will be lost.");
    answer(2);
    wait(1);
    // Two questions are raised in a row and only one is answered below. The other must not outlive
    // the screen it was asked on.
    menu->invoke<&MenuLayer::onBackward>();
    menu->onHome();
    answer(1);
    wait(0.15);
    EXPECT_EQ(alias(), "scene_bare");
    EXPECT_NE(dialog(), "") << "the first question is still open";
    // At 0.15 s the old scene is still current with its question; by 0.25 s the question has gone,
    // and the new scene is checked at 2.45 s.
    wait(0.1);
    EXPECT_EQ(dialog(), "") << "it went with its screen";
    wait(2.2);
    EXPECT_EQ(alias(), "scene_next");
    EXPECT_EQ(game_app().currentScene()->getSceneData().adType, AdType::CBCP);
}

TEST_F(Menu, ItsOwnForwardLeadsThroughTheLoadingScene) {
    // The menu takes its destination from this function when Forward is pressed.
    menu->nextSceneCreateFunc = [] { return scenes().at("scene_next").create({}); };
    press(typeForward);
    wait(0.9);
    EXPECT_EQ(alias(), "scene_next");
}

TEST_F(Menu, TheRatePopupOpensTheStoreAndStaysUntilClosed) {
    choose(typeRateUs);
    EXPECT_THAT(logOf([&] { pressShown("menu/rateus/QEX/rate.png"); }),
                HasSubstr("opening https://example.org/app/id" + *G::AppStoreID()));
    // The popup is still up after the store was opened, so it must swallow this tap. The same tap
    // gets through once the popup is closed.
    tap({600, 50});
    EXPECT_EQ(tapsBelow, 0);
    pressShown("menu/rateus/QEX/close.png");
    tap({600, 50});
    EXPECT_EQ(tapsBelow, 1);
}

TEST(ActivityPopups, HideTheBannerWhileTheyAreOpen) {
    // House adverts are needed so that there is a banner to hide.
    Child game({.device = Device::IPhone5, .adverts = host::Adverts::House, .scene = scene_spa});
    const std::tuple<const char*, MenuLayer::Type, const char*> popups[] = {
        {scene_spa, typeRateUs, "menu/rateus/QEX/close.png"},
        {scene_makeup, typeCamera, "menu/share/close.png"},
        {scene_dress, typeCamera, "menu/share/close.png"},
        {scene_dress_sec, typeRateUs, "menu/rateus/QEX/close.png"},
        {scene_show, typeRateUs, "menu/rateus/QEX/close.png"},
    };
    // Opening each scene afresh means the banner must be present first, vanish with the popup and
    // return on closing.
    for (const auto& [scene, type, close] : popups) {
        SCOPED_TRACE(scene);
        game.open(scene);
        EXPECT_TRUE(game.host.overlay().hasBanner());
        game.chooseFromMenu(type);
        EXPECT_FALSE(game.host.overlay().hasBanner());
        game.press(close);
        EXPECT_FALSE(game.sees(close));
        EXPECT_TRUE(game.host.overlay().hasBanner());
    }
}

TEST(Camera, SavesTheScreenUprightWithItsWatermarkAtTheDevicesResolution) {
    for (const Device device : kAllDevices) {
        MenuScreen game({.device = device});
        game.choose(typeCamera);
        game.pressShown("menu/share/save.png");
        EXPECT_EQ(game.dialog(), "Your image was saved to your Camera Roll!");
        game.answer(1);
        game.wait(0.3);
        EXPECT_FALSE(showing(game.root(), "menu/share/save.png"));

        const auto file = std::filesystem::directory_iterator(game.folder / "album")->path();
        const std::string bytes = engine::readWholeFile(file).value();
        // FF D8 are the two bytes that start every JPEG.
        ASSERT_TRUE(bytes.starts_with("\xFF\xD8"));
        const engine::Bitmap photo = engine::Bitmap::decode(bytes).value();
        const int width = static_cast<int>(G::frameSize().width);
        const int height = static_cast<int>(G::frameSize().height);
        // The photo has the size of the frame, not of the canvas. Stopping here on a mismatch
        // keeps the pixel reads below within the picture.
        ASSERT_EQ(glm::ivec2(photo.width(), photo.height()), glm::ivec2(width, height));
        // On a 640x960 frame this is (80, 787), next to the toggle at (87, 799.5). Plain blue
        // means the menu was left out of the photo.
        EXPECT_THAT(pixel(photo, width / 8, height * 82 / 100), Looks(kBlue)) << "where the toggle is";
        // Pixel rows count from the bottom, so red here and blue above prove that the picture is
        // not upside down.
        EXPECT_THAT(pixel(photo, 5, 5), Looks(kRed));
        EXPECT_GT(difference(pixel(photo, width * 3 / 4, height / 10), kRed), 30) << "the logo";
    }
}

TEST(Camera, APhotoThatCannotBeSavedLeavesThePopupOpenAndSaysNothing) {
    for (const char* blocked : {"data", "album"}) {
        MenuScreen game;
        // A plain file under the folder's name makes it impossible to create or fill that folder.
        game.folder.write(blocked, "a file where the folder should be");
        game.choose(typeCamera);
        EXPECT_THAT(logOf([&] { game.pressShown("menu/share/save.png"); }),
                    HasSubstr("the photo could not be"));
        game.wait(1);
        EXPECT_EQ(game.dialog(), "");
        EXPECT_TRUE(showing(game.root(), "menu/share/save.png"));
    }
}

TEST(MenuSets, DifferInTheirButtons) {
    const Playing game({.device = Device::Android});
    // Collects the types in the order of the list, which is the order the expectations compare. An
    // absent button comes back as null.
    const auto has = [](const std::shared_ptr<MenuLayer>& menu) {
        std::vector<int> types;
        for (const auto type : {typeReset, typeMorePage, typeHome, typeBackward}) {
            if (menu->getButton(type)) types.push_back(type);
        }
        return types;
    };
    EXPECT_THAT(has(config_menu::createDesignMenu()), ElementsAre(typeReset, typeMorePage, typeHome));
    EXPECT_THAT(has(config_menu::createShowMenu()), ElementsAre(typeMorePage, typeHome));
    EXPECT_THAT(has(config_menu::createNoBannerMenu()), ElementsAre(typeHome));
    EXPECT_THAT(has(config_menu::createCharactersMenu()), IsEmpty());
}

TEST(ResumePopup, WaitsForItsAdvertOrGivesUpAfterSixSeconds) {
    // With House the popup ends because its advert is dismissed; with None nothing ever comes, and
    // it ends by time alone.
    for (const auto kind : {host::Adverts::House, host::Adverts::None}) {
        Playing game({.device = Device::IPhone4, .adverts = kind});
        const auto isUp = [] { return G::popBG()->isOnStage(); };
        adverts().showBannerAd();
        config_popup::createResumeLoading(AdType::FULLAD);
        EXPECT_EQ(G::popBG()->getWorldBox(), Rect::of(G::canvasSize()));
        game.wait(5.9);
        EXPECT_TRUE(isUp() && !adverts().bannerIsShowing());
        if (kind == host::Adverts::House) game.host.overlay().dismiss();
        // Brings the total to 6.0 s. The banner returns only where there was one to show.
        game.wait(0.1);
        EXPECT_FALSE(isUp());
        EXPECT_EQ(adverts().bannerIsShowing(), kind == host::Adverts::House);
    }
}

}  // namespace
