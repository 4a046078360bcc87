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
    tap({320, 600});
    wait(0.1);
    EXPECT_EQ(alias(), scene_selection_One);
    waitFor(scene_selection_One);
    wait(3);
    EXPECT_EQ(audio().currentMusic(), sounds().tblCharacter.bkgndMusic);
}

TEST_F(Intro, FishSwimToAndFroMirroredAndTheSmallBubblesRest) {
    wait(9.5);
    EXPECT_EQ(audio().currentMusic(), sounds().tblHome.bkgndMusic);
    const auto fish = showing(figures(), images().describle[1].image);
    ASSERT_TRUE(fish);
    EXPECT_GT(fish->getPosition().x, G::canvasSize().width);
    wait(1.2);
    EXPECT_LT(fish->getScale().x, 0);

    int resting = 0;
    for (int tag = 172; tag <= 175; ++tag)
        resting += find<engine::ParticleSystem>(figures(), tag)->isActive() ? 0 : 1;
    EXPECT_EQ(resting, 0) << "they blow from the second second to the eleventh";
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

TEST(Skeletons, TheActivitySkeletonShowsItsChromeAndTheEmptyOneStartsAGame) {
    Child xxx({.device = Device::IPad, .scene = "scene_xxx"});
    EXPECT_TRUE(xxx.sees("backgrounds/SPA-1.png") && xxx.sees("menu/makeup-ipad.png") &&
                xxx.sees("menu/makeup-sidebar.png"));

    getGameDatasInstance().setModelID1(3);
    xxx.open("scene_empty");
    EXPECT_EQ(getGameDatasInstance().getModelID1(), 1);
}

}  // namespace
