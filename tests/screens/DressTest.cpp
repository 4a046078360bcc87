/*
 * Plays the dress-up rooms and the show through taps, drags and waits, and judges them by what is
 * drawn, what is heard and what the outfit records. Tests on the main fixture start in her room on
 * each device; others build their own game to time touches, or open the room with a damaged
 * picture. The outfit is shared between rooms, so clothes put on in hers and in his are looked for
 * again in the show. Timing matters: several checks fall just before and just after a change.
 */
#include "engine/particles/ParticleSystem.h"
#include "kit/bench/DressStrip.h"
#include "kit/state/GameContext.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;
using Tag = DressupTag;

struct Dress : OnEachDevice {
    Dress() : OnEachDevice(scene_dress) {}

    // A sidebar whose x lies within the canvas width is open, and the strip then has to be called
    // back by its button before a row can be picked.
    void openCategory(int row) {
        if (find<Sidebar>(root())->getPosition().x < G::canvasSize().width)
            press(root().getChildByTag(Tag::ShowBenchButton));
        pickFrom(*find<DressStrip>(root()), row);
    }
    void wear(int row, int item) {
        openCategory(row);
        pick(item);
    }
    void goOnToTheShow() {
        openCategory(10);
        waitFor(scene_show);
    }
    /// The girl is the figure that has a bracelet.
    Layer& girl() const {
        return dynamic_cast<Layer&>(*find<SpriteLayer>(root(), Tag::Bracelet)->getParent());
    }

    const DressImages::Clothes& hers = images().dress.dress_up_layer;
    const PartnerImages::Clothes& his = images().dress_man.dress_up_layer;
};
PLAY_ON_EACH_DEVICE(Dress);

TEST_P(Dress, TheLastItemOfEveryCategoryCanBeWornAndReachesTheShow) {
    Words worn;
    for (const char* scene : {scene_dress, scene_dress_sec}) {
        open(scene);
        const DressBenchRows rows = *getGameContextInstance().m_benchTable;
        for (int row = 1; row <= 9; ++row) {
            // Strip rows count from 1 and the table from 0, so row 9 reads rows[8]. The records
            // count from 1 too: their size is both the last item's index and its tag in the
            // sidebar.
            const Records& items = rows[row - 1].frontPartTable.displayTable;
            ASSERT_EQ(items.size(), rows[row - 1].benchInfo.numItems);
            wear(row, items.size());
            EXPECT_TRUE(sees(items[items.size()].image));
            // Tops are left out because a dress put on later takes them off, which the test's last
            // check confirms.
            if (rows[row - 1].key != "top") worn.push_back(items[items.size()].image);
        }
    }
    goOnToTheShow();
    for (const std::string& image : worn) EXPECT_TRUE(sees(image)) << image;
    EXPECT_FALSE(sees(hers.top[24].image) || sees(his.top[12].image)) << "a dress takes the top off";
}

TEST_P(Dress, TakingOffTintingAndResetting) {
    wear(1, 3);
    EXPECT_FALSE(sees(hers.dress[1].image));
    press(images().dress.color[3].image);
    EXPECT_EQ(showing(root(), hers.top[3].image)->getColor(), (Color{35, 131, 250}));
    pick(Tag::SidebarResetButton);
    EXPECT_EQ(showing(root(), hers.top[1].image)->getColor(), engine::kWhite);

    // For headwear the same button takes the item off and clears its show flag, where for tops it
    // brought back item 1.
    wear(5, Tag::SidebarResetButton);
    EXPECT_FALSE(sees(hers.headwear[5].image) || outfit().at("headwear").show ||
                 sees(images().dress.color[3].image));
    EXPECT_EQ(girl().getPosition().x - G::canvasCenter().x, G::iOSValue(-30, -90, 0));

    confirm(MenuLayer::typeReset);
    wait(0.3);
    // The full reset is not the sidebar's reset: that one gave her top 1, this one restores dress
    // 1 with headwear 5 and no top.
    EXPECT_TRUE(sees(hers.headwear[5].image) && sees(hers.dress[1].image) && !sees(hers.top[1].image));
    EXPECT_GT(find<DressStrip>(root())->getWorldBox().high().y, 100);
}

TEST_P(Dress, AnItemSparklesWhereItSits) {
    const auto emitter = [&](int tag) { return girl().getChildByTag<engine::ParticleSystem>(tag); };
    openCategory(6);
    tap(find<Sidebar>(root())->container->getChildByTag(1));
    wait(0.1);
    // The box and the emitters' positions share one coordinate space, as all three nodes are
    // children of the girl. Emitter 203 belongs at the left edge and 204 at the right, at half
    // height.
    const Rect earrings = girl().getChildByTag(Tag::Earrings)->getBoundingBox();
    EXPECT_THAT(emitter(203)->getPosition(), IsAt(earrings.x, earrings.centre().y));
    EXPECT_THAT(emitter(204)->getPosition(), IsAt(earrings.high().x, earrings.centre().y));
    EXPECT_GT(emitter(204)->getParticleCount(), 0U);

    const auto blink = find<engine::ParticleSystem>(root(), 201);
    wait(1);
    pick(2);
    EXPECT_TRUE(blink->isActive());
    wait(0.3);
    EXPECT_FALSE(blink->isActive());
}

TEST_P(Dress, AnotherPartnerComesInHisOwnClothesAndSpeaks) {
    open(scene_dress_sec);
    wear(2, 5);
    wear(1, 3);
    EXPECT_TRUE(hears(sounds().tblPartner[3]));
    EXPECT_FALSE(find<Sidebar>(root())->container->getChildByTag(Tag::SidebarResetButton));
    EXPECT_TRUE(sees(his.dress[3].image) && sees(his.hair[3].image) && sees(his.hand[3].image) &&
                !sees(his.top[5].image));
    // Checking the greeting emptied the record of sounds, so the exact list below covers this pick
    // alone. It is the third in the room, the count at which the make-up room gives praise.
    pick(3);
    EXPECT_THAT(heard(),
                ElementsAre(config_sound_effects().common_right_side_icon_click, sounds().tblPartner[3]))
        << "and no praise";
}

TEST_P(Dress, TheMadeUpFaceFitsHerSurvivesEveryVisitAndGoesWithTheGame) {
    EXPECT_TRUE(sees(images().dress.eyebrow[1][3].image));
    open(scene_makeup);
    turnTo(8);
    use(7, scribble(layer(MakeupTag::Lips).getWorldBox(), 5));
    const double painted = bare(MakeupTag::Lips);
    press(G::menu().common.map.image);
    waitFor(scene_map);
    // Held weakly so that the test does not keep the face alive: the game must hold it through
    // every visit, and expired() can then show that going home released it.
    const std::weak_ptr<Layer> face = getGlobalInstance().m_layerMakeup;

    for (const char* scene : {scene_show, scene_dress, scene_dress, scene_show}) {
        open(scene);
        EXPECT_FALSE(sees(images().dress.eyebrow[1][3].image) || sees(images().makeup.model[1].image));
        // Her lower lip, on the face's canvas and where the figure's own drawing has it.
        const layoutData& body = images().dress.model[1];
        const Vec2 onTablet =
            engine::apply(engine::placement({280.77F, 674.82F}, Vec2(0.182F), 10.8F), {384, 456});
        // Carries a tablet point over to this device by keeping its offset from the body: a point
        // 10 to the right of native_x lands 10 to the right of the body's corner.
        const Vec2 drawn =
            girl().convertToWorldSpace(onTablet + body.corner() - Vec2(body.native_x, body.native_y));
        const Vec2 laid = face.lock()->convertToWorldSpace({G::iOSValue2(320, 384), 456});
        EXPECT_LT(glm::distance(drawn, laid), 0.4) << scene;
        EXPECT_GT(seenAt(laid).g, seenAt(laid).r) << "the green lipstick, in " << scene;
    }

    open(scene_makeup);
    EXPECT_EQ(bare(MakeupTag::Lips), painted);
    EXPECT_EQ(face.lock()->getBoundingBox(), Rect::of(G::canvasSize()));
    EXPECT_TRUE(sees(images().makeup.model[1].image) && sees(images().makeup.dress_up_layer.hair[22].image));
    confirm(MenuLayer::typeHome);
    waitFor(scene_home);
    EXPECT_TRUE(face.expired());
}

TEST_P(Dress, InTheShowFiguresAreGrabbedByTheirPixelsTurnedAndDragged) {
    const auto& buttons = G::menu().common;
    goOnToTheShow();
    EXPECT_FALSE(sees(his.top[1].image));
    press(buttons.manadd.image, 1.1);
    Node& partner = *showing(root(), his.top[1].image)->getParent()->getParent();
    const auto chestOf = [](const Node& figure) {
        return figure.convertToWorldSpace({G::iOSValue2(320, 384), 600});
    };

    tap({5, 500});
    tap(chestOf(partner));
    EXPECT_TRUE(partner.getScale().x > 0 && girl().getScale().x < 0 &&
                partner.getZOrder() > girl().getZOrder());

    const Vec2 start = girl().getPosition();
    const Vec2 chest = chestOf(girl());
    // A drag moves her by the finger's own distance and brings her in front of the partner, but
    // must not turn her: the x scale keeps its sign.
    drag(0.2, {chest, chest + Vec2(0, -60)});
    EXPECT_THAT(girl().getPosition(), IsAt(start.x, start.y - 60));
    EXPECT_TRUE(girl().getScale().x < 0 && girl().getZOrder() > partner.getZOrder());

    // Three presses lead through backgrounds 2 and 3 and back to 1, which is why the music checked
    // afterwards is that of show 1.
    for (const std::string& next : {G::background().show2, G::background().show3, G::background().show1}) {
        press(buttons.showback.image);
        tap(chestOf(girl()));
        EXPECT_TRUE(sees(next) && girl().getScale().x < 0) << "she takes no touch for a second";
        wait(0.5);
    }
    EXPECT_EQ(audio().currentMusic(), sounds().tblShow[1].music);
    press(buttons.manback.image);
    EXPECT_FALSE(partner.isVisible());
    EXPECT_EQ(showing(root(), buttons.mandress.image)->getWorldBox(),
              showing(root(), buttons.manadd.image)->getWorldBox());
}

TEST(DressRooms, TakeNoTouchForTheirFirstSecondsWhileTheStripComesToRest) {
    Child game({.device = Device::IPhone5, .scene = scene_dress});
    for (const char* room : {scene_dress_sec, scene_dress}) {
        SCOPED_TRACE(room);
        game_app().switchWithScene(room);
        // Single frames make the delays below count from the room's arrival. The limit of 600
        // stops the loop if the room never comes, and the assertion then reports it.
        for (int frame = 0; frame < 600 && game.alias() != room; ++frame) game.player.step();
        ASSERT_EQ(game.alias(), room);
        const auto menu = find<MenuLayer>(game.root());
        const auto sidebar = find<Sidebar>(game.root());
        const auto touchBoth = [&] {
            game.press(menu->getButton(MenuLayer::typeMenu), 0);
            game.press(find<DressStrip>(game.root())->container->getChildByTag(2), 0);
        };
        const float hidden = sidebar->getPosition().x;

        // Touches at 1.55 s must be ignored and the same ones about 0.1 s later answered, which
        // pins down when the room starts to listen.
        game.wait(1.55);
        touchBoth();
        game.wait(0.1);
        EXPECT_FALSE(showing(*menu, G::menu().common.close.image));
        EXPECT_EQ(sidebar->getPosition().x, hidden);
        touchBoth();
        game.wait(0.5);
        EXPECT_TRUE(showing(*menu, G::menu().common.close.image));
        EXPECT_LT(sidebar->getPosition().x, G::canvasSize().width);
    }
}

TEST(DressRoomOnAndroid, TheQuitQuestionGoesWithTheRoomWhenTheMapComes) {
    Child game({.device = Device::Android, .scene = scene_dress});
    game.press(find<MenuLayer>(game.root())->getButton(MenuLayer::typeForward), 0);
    game.host.backKey();
    const auto isFading = [&] {
        return dynamic_cast<engine::Transition*>(game.director.getRunningScene().get()) != nullptr;
    };
    // The question has to stay up on each frame until the fade begins. The loop can also run out
    // after 60 frames, hence the assertion behind it.
    for (int frame = 0; frame < 60 && !isFading(); ++frame) {
        EXPECT_EQ(game.dialog(),
                  "Are you sure you want to quit the game? Your current progress will be lost.");
        game.player.step();
    }
    ASSERT_TRUE(isFading());
    EXPECT_EQ(game.dialog(), "") << "the question went with the room";
    game.waitFor(scene_map);
    EXPECT_FALSE(game.director.hasEnded());
}

/// Her dress-up, with one picture damaged: a file in the way of the real one.
struct DressWithAMissingPicture : InGame {
    explicit DressWithAMissingPicture() : InGame({.device = Device::IPad}) {}

    // The folder with the text file is searched before the real assets, so the bad file is found
    // first under the picture's name. The lookup has to be replaced before the switch, because the
    // room loads its pictures through it.
    void openWithout(const std::string& image) {
        folder.write("spoilt/" + image, "not a picture");
        director.files() = engine::FileUtils(PARLOUR_HOME, folder / "data");
        director.files().addSearchPath(folder / "spoilt");
        director.files().addSearchPath("assets/iPhone");
        game_app().switchWithScene(scene_dress);
    }
    void pick(int row, int item) {
        tap(find<DressStrip>(root())->container->getChildByTag(row));
        wait(1);
        const auto sidebar = find<Sidebar>(root());
        const auto choice = sidebar->container->getChildByTag(item);
        scrollToShow(*sidebar, *choice, [this](Vec2 from, Vec2 to) {
            drag(0.1, {from, to});
            wait(0.25);
        });
        tap(choice);
        wait(0.5);
    }

    const DressImages::Clothes& hers = images().dress.dress_up_layer;
    keyTable& shoes = getGameDatasInstance().getModelData1()->at("shoe");
};

TEST_F(DressWithAMissingPicture, SkipsThatCategory) {
    openWithout(hers.shoe[2].image);
    EXPECT_THAT(logOf([&] { wait(3); }), HasSubstr("the figure goes without its shoe"));
    pick(3, 1);
    getGameContextInstance().m_layerMain.lock()->reset();
    EXPECT_FALSE(find<SpriteLayer>(root(), Tag::Shoe));
}

TEST_F(DressWithAMissingPicture, TakesNothingOffWhenHerDefaultItemWillNotLoad) {
    // With shoe 4 on, the damaged default is first needed when the take-off item is tapped, not
    // when the room opens.
    shoes.setup(4);
    openWithout(hers.shoe[shoes.indexDefault].image);
    wait(3);
    ASSERT_TRUE(showing(root(), hers.shoe[4].image));
    pick(3, Tag::SidebarResetButton);
    // The drawn shoe goes and no default takes its place, yet the record still says 4 and shown.
    EXPECT_FALSE(showing(root(), hers.shoe[4].image) || showing(root(), hers.shoe[*shoes.resetID].image));
    EXPECT_TRUE(shoes.index == 4 && shoes.show) << "the outfit is as it was";
}

}  // namespace
