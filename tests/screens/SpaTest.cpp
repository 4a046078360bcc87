/*
 * Takes the face through the spa's pages with the tools in their slots: foam and shower, needle
 * and tweezers, mask and eye slices, then foundation and powder. Scratch layers record what each
 * tool has put on or taken off, while voices and the eyelids mark that a step has been completed.
 * Further tests cover the full reset, the photo and the first seconds after entry, when touches go
 * unanswered.
 */
#include "catalogue/SpaBench.h"
#include "screens/spa/Face.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;
using Face = screens::spa::LayerModel;
using enum Face::Scratch;

struct Spa : OnEachDevice {
    Spa() : OnEachDevice(scene_spa) {}

    Rect boxOf(Face::Scratch tag) const { return layer(tag).getWorldBox(); }
    bool eyesAreShut() const { return face.part(Face::ClosedEyeWhole).isVisible(); }
    void pressBottle() {
        press(tool(1));
        press(images().spa.bench.picked_bb_cream[2].image);
    }

    // Bound once, when the fixture is built, so it stays valid only as long as a test does not
    // open the scene again. A reset is fine, as it keeps this face.
    Face& face = *find<Face>(root());
    const SpaSounds& voices = sounds().tblSpa;
};
PLAY_ON_EACH_DEVICE(Spa);

TEST_P(Spa, FoamAppearsUnderTheSpongeAndTheShowerCleansTheFace) {
    const Vec2 cheek = boxOf(ScratchMask).centre() + Vec2(-110, -60);
    const Color skin = seenAt(cheek);
    carry(2, {cheek});
    EXPECT_TRUE(eyesAreShut() && sees(images().spa.bench.picked_brush.image));
    letGo();
    EXPECT_GT(seenAt(cheek).b, skin.b + 40);
    // One dab may cover less than a tenth of the layer, so the foam stays where the sponge is.
    EXPECT_GT(bare(ScratchMask), 0.9);
    EXPECT_THAT(heard(), testing::IsSupersetOf({voices.beginCleanser, voices.afterCleanser}));

    use(2, scribble(boxOf(ScratchMask), 3));
    EXPECT_THAT(heard(), ElementsAre(config_sound_effects().spa_p1_sponge_select))
        << "the face is full of foam";
    press(bench().getTool(101));
    use(3, {cheek});
    EXPECT_FALSE(hears(voices.firstShower));

    use(3, scribble(boxOf(ScratchMask), 5));
    EXPECT_TRUE(hears(voices.firstShower));
    EXPECT_GT(bare(ScratchDirt), 0.97);
    EXPECT_TRUE(face.part(Face::Water).isVisible());
    EXPECT_FALSE(eyesAreShut());
}

TEST_P(Spa, TheNeedleAndTheTweezersMustEarnTheirEnds) {
    turnTo(3);
    press(tool(2));
    EXPECT_FALSE(hears(voices.afterNeedle));
    // A child aims at each pimple in turn, and so does this.
    const engine::Bitmap pimples = layer(ScratchAcnes).renderTexture->readPixels();
    std::vector<Vec2> spots;
    // Samples the layer every 12 pixels and aims seven times at each spot that is not nearly
    // transparent, so the needle lingers there. The limit below allows 85 such spots: 85 times 7
    // is 595, and one more would give 602.
    for (int y = 0; y < pimples.height(); y += 12) {
        for (int x = 0; x < pimples.width(); x += 12) {
            if (pixel(pimples, x, y).a > 25)
                spots.insert(spots.end(), 7, boxOf(ScratchAcnes).low() + Vec2(x, y));
        }
    }
    EXPECT_LT(spots.size(), 10 * 60U);
    use(2, spots);
    EXPECT_TRUE(hears(voices.afterNeedle));

    const Rect brows = boxOf(ScratchEyebrows);
    press(tool(3));
    // Onto the brows, off them and back again: the sound is due once for each arrival, so twice in
    // all.
    use(3, {brows.centre(), {300, 400}, brows.centre()});
    EXPECT_EQ(std::ranges::count(heard(), sounds().tblCommon.forceps), 2);
    use(3, scribble(brows, 15));
    heard();
    use(3, {brows.centre()});
    EXPECT_FALSE(hears(sounds().tblCommon.forceps)) << "nothing is left to pluck";

    confirm(MenuLayer::typeReset);
    wait(1.2);
    turnTo(3);
    use(3, {brows.centre()});
    EXPECT_THAT(heard(), testing::IsSupersetOf({voices.beginForceps, sounds().tblCommon.forceps}));
}

TEST_P(Spa, TheMaskShowsAndTheSlicesKeepTheEyesShutUntilTappedOff) {
    turnTo(4);
    const Vec2 cheek = boxOf(ScratchMask).centre() + Vec2(-110, -60);
    use(2, std::vector(30, cheek));
    const Color clay = seenAt(cheek);
    EXPECT_GT(clay.g, clay.r + 15);

    const auto left = weakOf<Node>(face.part(Face::EyeMaskLeft)).lock();
    const auto right = weakOf<Node>(face.part(Face::EyeMaskRight)).lock();
    use(5, {left->getWorldBox().centre()});
    // The left eye is already covered, so the second slice is refused: it returns to the bench and
    // the voice for two covered eyes stays silent.
    use(6, {left->getWorldBox().centre()});
    EXPECT_TRUE(tool(6)->isVisible() && !hears(voices.blackEyes));
    use(6, {right->getWorldBox().centre()});
    EXPECT_TRUE(hears(voices.blackEyes));
    use(7, {{300, 450}});
    EXPECT_TRUE(eyesAreShut());

    press(left, 0.75);
    // One slice is still on, so the eyes may not open yet, though the removed slice is back on the
    // bench.
    EXPECT_TRUE(eyesAreShut() && tool(5)->isVisible() && !left->isVisible());
    press(right, 0.75);
    EXPECT_TRUE(!eyesAreShut() && hears(voices.blackEyes));

    // A slice is not tied to one side: slot 5 served the left eye before and the right one now.
    // Leaving the page takes it off, opens the eyes and clears the mask.
    use(5, {right->getWorldBox().centre()});
    turnTo(5);
    EXPECT_FALSE(eyesAreShut() || right->isVisible());
    EXPECT_EQ(bare(ScratchMask), 1);
}

TEST_P(Spa, FoundationTakesTubeBottleAndOneGoodStroke) {
    const Rect skin = boxOf(ScratchBBCreamedModel);
    turnTo(5);
    pressBottle();
    tap(skin.centre());
    drag(2, scribble(skin, 2));
    EXPECT_FALSE(hears(voices.afterBBCream)) << "the tap has used the dab up";

    pressBottle();
    EXPECT_TRUE(sees(images().spa.bench.picked_bb_cream[1].image) && sees(spa_bench()._5_0_b.image));
    drag(2, scribble(skin, 2));
    EXPECT_TRUE(hears(voices.afterBBCream));
    EXPECT_TRUE(sees(spa_bench()._5_0_a.image));

    pressBottle();
    // The dab from the bottle must not survive the change of page. A bare share of exactly 1 also
    // means that nothing of the earlier good stroke is left on this layer.
    turnTo(6);
    drag(2, scribble(skin, 2));
    EXPECT_EQ(bare(ScratchBBCreamedModel), 1) << "leaving the page disarms the face";
}

TEST_P(Spa, AResetRestoresEverything) {
    const engine::Bitmap before = player.shot();
    use(3, scribble(boxOf(ScratchMask), 2));
    turnTo(5);
    pressBottle();
    drag(1, scribble(boxOf(ScratchBBCreamedModel), 1));
    turnTo(6);
    press(tool(1));
    use(3, {{300, 500}});
    EXPECT_TRUE(hears(sounds().tblCommon.powderFace1));
    confirm(MenuLayer::typeReset);
    wait(2.5);
    EXPECT_TRUE(player.shot().pixels() == before.pixels());
}

TEST_P(Spa, ThePhotoShowsTheFaceWithoutBenchOrMenu) {
    chooseFromMenu(MenuLayer::typeCamera);
    const auto popup = showing(root(), "menu/share/save.png")->getParent()->getParent();
    // Read out before the popup is closed, since the texture belongs to the popup's tree.
    const engine::Bitmap photo = find<engine::RenderTexture>(*popup)->readPixels();
    press("menu/share/close.png");

    // Rebuilds the photo's scene on the live stage for comparison: the root's children at any
    // other depth are hidden, the face is lowered by the device's amount and its eyes are set as
    // for the photo.
    for (const auto& child : root().getChildren()) child->setVisible(child->getZOrder() == -999);
    face.setPositionY(face.getPosition().y - G::iOSValue(30, 58, 50));
    face.winkEyes(true);
    const engine::Bitmap expected = player.shot();
    EXPECT_TRUE(std::ranges::equal(photo.pixels(), expected.pixels(),
                                   [](Color a, Color b) { return difference(a, b) < 24; }));
}

TEST(SpaEntry, TakesNoTouchesWhileTheBenchShowsItsPagesAndThenBlinks) {
    Playing game({.device = Device::IPhone4, .adverts = host::Adverts::House, .scene = scene_spa});
    const auto bench = find<BenchLayer>(game.root());
    EXPECT_EQ(bench->scrollView->getContentOffset().x, -5 * 640);
    EXPECT_TRUE(adverts().bannerIsShowing());
    EXPECT_EQ(audio().currentMusic(), sounds().tblSpa.bkgndMusic);
    game.wait(1.65);
    game.heard();
    game.tap(bench->getTool(101));
    EXPECT_THAT(game.heard(), IsEmpty());
    game.tap(bench->getTool(101));
    EXPECT_THAT(game.heard(), testing::SizeIs(1));

    const Node& lids = find<Face>(game.root())->part(Face::ClosedEyeWhole);
    // The waits add up: the eyes are open at 1.2 s, shut at 1.3 s and open again at 1.5 s, so one
    // blink fits in between.
    for (const auto& [seconds, shut] : {std::pair{1.2, false}, {0.1, true}, {0.2, false}}) {
        game.wait(seconds);
        EXPECT_EQ(lids.isVisible(), shut);
    }
}

}  // namespace
