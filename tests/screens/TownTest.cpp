/*
 * Follows the way into the game: the title, the choice of a girl, the town map with its
 * activities, and two ways to choose a partner. The tests check where pictures come to rest, which
 * sounds are heard and which scene is current, often just before and just after a change is due.
 * Several press a second button while a change is under way, to show that it neither redirects nor
 * repeats it.
 */
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;

// Two opposite corners are enough, as both rectangles are upright. A box that is partly outside
// fails.
bool isOnScreen(const Rect& box) {
    const Rect screen = Rect::of(G::canvasSize());
    return screen.contains(box.low()) && screen.contains(box.high());
}

TEST(Title, ItsIntroBringsEverythingToRestOnScreenInTime) {
    for (const Device device : kAllDevices) {
        Playing game({.device = device, .scene = scene_home});
        const bool isAndroid = device == Device::Android;
        EXPECT_EQ(showing(game.root(), "images/loadings/KVO/lunching/i5.png") != nullptr, isAndroid);
        game.wait(isAndroid ? 6.95 : 2.95);
        EXPECT_FALSE(showing(game.root(), "images/loadings/KVO/lunching/i5.png"));
        EXPECT_THAT(game.heard(), ElementsAre(sounds().tblHome.onEnterEffect));
        // Together with the check before it, this places the sound in the last 0.05 s before 3 s,
        // or before 7 s on Android, where another picture comes first.
        game.wait(0.05);
        EXPECT_THAT(game.heard(), ElementsAre("sfx/common/p6_powder on face 4.mp3"));

        game.wait(3);
        const HomeImages& art = images().home;
        for (const layoutData& record : {art.title[1], art.title[2], art.title[3], art.play, art.sound_on}) {
            EXPECT_TRUE(isOnScreen(showing(game.root(), record.image)->getWorldBox())) << record.image;
        }
    }
}

TEST(Title, HasNewsOnlyOnceAndPlayAnswersOnlyWhereItIsDrawn) {
    Child game({.device = Device::IPad, .adverts = host::Adverts::House, .scene = scene_home});
    game.press(images().home.sound_on.image, 3);
    EXPECT_TRUE(G::isSoundMute() && game.sees(images().home.sound_off.image));

    const auto play = showing(game.root(), images().home.play.image);
    // A spot inside the button's box but off its drawing, which must not count as a press. Had it
    // been answered, the title would be gone before the real presses, and the check for scene_home
    // below would fail.
    game.tap(play->getWorldBox().low() + Vec2(8));
    game.wait(1.5);
    game.press(play, 0.1);
    game.press(play, 0.7);
    EXPECT_EQ(game.alias(), scene_home);
    game.wait(0.1);
    EXPECT_EQ(game.alias(), "scene_loading");
    game.waitFor(scene_selection_One);

    game_app().switchWithScene(scene_home);
    game.wait(4);
    EXPECT_FALSE(game.host.overlay().top());
}

struct Selection : OnEachDevice {
    Selection() : OnEachDevice(scene_selection_One) {}
    // Plates carry tags 110 to 113 and thumbnails 114 to 117 for girls 1 to 4. The ranges touch,
    // so a fifth girl's plate would take tag 114, which is the first thumbnail's.
    std::shared_ptr<Node> plate(int id) const { return root().getChildByTag(109 + id); }
    std::shared_ptr<Node> thumbnail(int id) const { return root().getChildByTag(113 + id); }
};
PLAY_ON_EACH_DEVICE(Selection);

TEST_P(Selection, EachThumbnailBringsItsGirlAndHerPlateConfirmsHer) {
    for (const int id : {2, 4, 1, 3}) {
        press(thumbnail(id), 1.3);
        EXPECT_TRUE(hears(sounds().tblCharacter[id]));
        for (int each = 1; each <= kGirls; ++each) {
            EXPECT_EQ(sees(images().selection.character[each].image), each == id);
            EXPECT_EQ(plate(each)->getWorldBox().x < G::canvasSize().width, each == id);
        }
        EXPECT_TRUE(isOnScreen(root().getChildByTag(20 + id)->getWorldBox()) &&
                    isOnScreen(thumbnail(id)->getWorldBox()));
    }
    press(plate(3));
    press(G::menu().common.home.image);
    // The home button would normally raise a question; once a girl is confirmed it has to stay
    // silent, and the map comes regardless.
    EXPECT_EQ(dialog(), "") << "nothing answers after the choice";
    waitFor(scene_map);
    EXPECT_EQ(getGameDatasInstance().getModelID1(), 3);
}

TEST_P(Selection, TwoThumbnailsAtOnceStillLeaveOneGirlOnShow) {
    tap(thumbnail(2));
    // The second thumbnail is touched while the first change is still running. Girl 1, the later
    // choice, has to win, and girl 2 may not stay behind her.
    press(thumbnail(1), 2);
    EXPECT_TRUE(sees(images().selection.character[1].image) && !sees(images().selection.character[2].image));
    EXPECT_TRUE(isOnScreen(root().getChildByTag(21)->getWorldBox()));
}

TEST_P(Selection, TheThumbnailJustTappedWaitsForTheChangeToEnd) {
    // Its own click interval is over 1.05 s after the press, the change 1.2 s after it.
    press(thumbnail(2), 1.05);
    heard();
    // This press comes about 1.05 s after the first, before the change ends at 1.2 s, and is
    // ignored. The next comes at about 1.35 s and is answered.
    press(thumbnail(2), 0.3);
    EXPECT_THAT(heard(), IsEmpty());
    press(thumbnail(2), 0.3);
    EXPECT_TRUE(hears(sounds().tblCharacter[2]));
}

struct Town : OnEachDevice {
    Town() : OnEachDevice(scene_map) {}
};
PLAY_ON_EACH_DEVICE(Town);

TEST_P(Town, EachBuildingOpensItsActivityAndTheMapButtonComesBackToItsMusic) {
    const auto& brand = images().map.brand;
    // The last three buildings open the same scene, so the music is what tells whether the right
    // show was chosen.
    const std::tuple<layoutData, const char*, std::string> buildings[] = {
        {brand.spa, scene_spa, sounds().tblSpa.bkgndMusic},
        {brand.makeup, scene_makeup, sounds().tblMakeup.bkgndMusic},
        {brand.dressup, scene_dress, sounds().tblDress.bkgndMusic},
        {brand.man, scene_dress_sec, sounds().tblDress.bkgndMusic},
        {brand.scene1, scene_show, sounds().tblShow[1].music},
        {brand.scene2, scene_show, sounds().tblShow[2].music},
        {brand.scene3, scene_show, sounds().tblShow[3].music},
    };
    EXPECT_TRUE(sees("menu/other/02.png"));
    for (const auto& [record, scene, music] : buildings) {
        EXPECT_TRUE(isOnScreen(showing(root(), record.image)->getParent()->getWorldBox()));
        press(record.image, 0.1);
        // A second building is pressed while the first one's change is under way and must not
        // replace it: the map still stands at 1.7 s, has gone at 1.75 s, and the scene that
        // follows is the first building's.
        press(brand.spa.image, 1.6);
        EXPECT_EQ(alias(), scene_map);
        wait(0.05);
        EXPECT_EQ(alias(), "scene_loading");
        waitFor(scene);
        EXPECT_EQ(audio().currentMusic(), music);

        press(G::menu().common.map.image);
        waitFor(scene_map);
        EXPECT_EQ(audio().currentMusic(), sounds().tblMap.bkgndMusic);
        EXPECT_FALSE(sees("menu/other/02.png"));
    }

    wait(13.2 + 0.2 - 2.25);
    EXPECT_LT(showing(root(), brand.spa.image)->getScale().x, 1);
    EXPECT_EQ(showing(root(), brand.makeup.image)->getScale().x, 1);
}

TEST(TownHome, AskedDuringTheZoomAsksUntilTheActivityComesAndGoesWithTheMap) {
    Child game({.device = Device::IPad, .scene = scene_map});
    game.press(images().map.brand.spa.image, 0.45);
    game.press(game.root().getChildByTag(27), 0.3);
    EXPECT_EQ(game.dialog(),
              "Are you sure you want to return to the main menu? Your current progress will be lost.");
    // The question does not delay the change. The waits add up to 1.7 s after the building was
    // pressed, with the map and the question both still there; 0.1 s later both are gone.
    game.wait(0.95);
    EXPECT_EQ(game.alias(), scene_map);
    EXPECT_NE(game.dialog(), "");
    game.wait(0.1);
    EXPECT_EQ(game.alias(), "scene_loading");
    EXPECT_EQ(game.dialog(), "") << "the question went with the map";
    game.waitFor(scene_spa);
    EXPECT_EQ(game.dialog(), "");
}

TEST(PartnerRing, ASwipeBringsTheNextPartnerAndATapChoosesHim) {
    Child game({.device = Device::IPhone4, .scene = "scene_characters"});
    game.wait(0.5);
    EXPECT_TRUE(game.sees("characters/model/1a.png") && game.hears(sounds().tblPartner[1]));
    game.drag(0.3, {{20, 800}, {300, 800}});
    game.tap({500, 500});
    game.wait(0.5);
    EXPECT_THAT(game.heard(), ElementsAre(sounds().tblPartner[1])) << "one at the side is not chosen";

    game.drag(0.3, {{320, 500}, {520, 500}});
    game.wait(0.6);
    // The picture's number is not the partner's: the one drawn from 2a speaks as partner 3, and it
    // is model 3 that arrives in the dressing room.
    EXPECT_TRUE(game.sees("characters/model/2a.png") && !game.sees("characters/model/1a.png") &&
                game.hears(sounds().tblPartner[3]));
    game.tap({320, 500});
    game.waitFor(scene_dress_sec);
    EXPECT_TRUE(game.sees(images().dress_man.model[3].image));
}

TEST(PartnerGrid, TheLastCardTappedWithinASecondIsThePartner) {
    Child game({.device = Device::IPhone5, .scene = "scene_selection_Sec"});
    game.press("images/selection_partner/character/2/1.png", 0.3);
    // The second card is tapped 0.3 s after the first, before the choice is final, so it takes
    // over and partner 4 is the one who appears.
    game.press("images/selection_partner/character/4/1.png", 0.3);
    EXPECT_TRUE(game.sees("images/selection_partner/character/4/2.png") &&
                game.hears(sounds().tblPartner[4]));
    game.waitFor(scene_dress_sec);
    EXPECT_TRUE(game.sees(images().dress_man.model[4].image));
}

}  // namespace
