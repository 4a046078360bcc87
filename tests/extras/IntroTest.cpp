/*
 * Plays the intro, two other scenes and the way out of the intro in a simulated game, moving time
 * on with wait and judging by the node tree, the music and the scene alias. The Intro fixture
 * reaches the figures through the parent of the skeleton layer tagged 99, so that layer must be in
 * the tree before figures() is called.
 */
#include "base/Modules.h"
#include "base/layers/SkeletonLayer.h"
#include "catalogue/Catalogue.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;

struct Intro : testing::Test, Child {
    Intro() : Child({.device = Device::IPhone5, .scene = "scene_Describle"}) {}
    Node& figures() const { return *find<base::SkeletonLayer>(root(), 99)->getParent(); }
};

TEST_F(Intro, ATouchLeavesAtOnceForTheGirlsAndTheTitleTuneWaitsForTheIntrosOwn) {
    EXPECT_TRUE(find<base::SkeletonLayer>(root(), 99) && find<base::SkeletonLayer>(root(), 100));
    wait(7);
    EXPECT_NE(audio().currentMusic(), sounds().tblHome.bkgndMusic);
    // The title's tune is due as the screen fades out, and must not come.
    tap({320, 600});
    wait(0.1);
    EXPECT_EQ(alias(), scene_selection_One);
    waitFor(scene_selection_One);
    wait(3);
    EXPECT_EQ(audio().currentMusic(), sounds().tblCharacter.bkgndMusic);
}

TEST_F(Intro, FishSwimToAndFroMirroredAndTheSmallBubblesBlowNineSecondsInEleven) {
    const auto fish = showing(figures(), images().describle[1].image);
    const auto bubbles = find<engine::ParticleSystem>(figures(), 172);
    ASSERT_TRUE(fish && bubbles);
    float farRight = 0;
    float farLeft = G::canvasSize().width;
    bool mirroredOnTheWayBack = false;
    int blowing = 0;
    // The 330 samples, a tenth of a second apart, cover 33 seconds or three rounds of eleven. Nine
    // active seconds a round make 270 samples, and the check tolerates 6 either way.
    for (int tenth = 0; tenth < 330; ++tenth) {
        wait(0.1);
        const float x = fish->getPosition().x;
        farRight = std::max(farRight, x);
        farLeft = std::min(farLeft, x);
        // Scale counts only once the fish has passed the right edge and is back in the left half,
        // so the outward swim cannot satisfy the check.
        if (farRight > G::canvasSize().width && x < G::canvasSize().width / 2)
            mirroredOnTheWayBack |= fish->getScale().x < 0;
        blowing += bubbles->isActive() ? 1 : 0;
    }
    EXPECT_GT(farRight, G::canvasSize().width);
    EXPECT_LT(farLeft, 0);
    EXPECT_TRUE(mirroredOnTheWayBack);
    EXPECT_NEAR(blowing, 330 * 9 / 11, 6);
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

TEST(Skeletons, TheActivitySkeletonShowsItsChromeAndTheEmptyOneStartsAGame) {
    Child xxx({.device = Device::IPad, .scene = "scene_xxx"});
    EXPECT_TRUE(xxx.sees("backgrounds/SPA-1.png") && xxx.sees("menu/makeup-ipad.png") &&
                xxx.sees("menu/makeup-sidebar.png"));

    // Starts from a value other than 1, so the 1 read at the end must have been set by what
    // follows.
    getGameDatasInstance().setModelID1(3);
    base::modules().require("game/SceneEmpty");
    xxx.open("scene_empty");
    EXPECT_EQ(getGameDatasInstance().getModelID1(), 1);
}

}  // namespace

namespace {

TEST(IntroWay, LeadsToTheOlderPlateScreenOnceItsModuleIsLoaded) {
    Child game({.device = Device::IPad, .scene = "scene_Describle"});
    base::modules().require("game/SceneSelection");
    game.tap({384, 500});
    game.waitFor("scene_selection");
    EXPECT_TRUE(game.sees(images().selection_classic.select[5].image));
}

}  // namespace
