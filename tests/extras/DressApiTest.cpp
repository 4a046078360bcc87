/*
 * Tests the DAPI effects from outside: the functions attach emitters, pictures, pickers or actions
 * to a given parent or sprite, and the tests look these up again by tag while stepping game time
 * with wait. The fixtures build on each other: DressEffects supplies the parent, FlyingItem puts a
 * garment with tag 77 on it, and Pickers reads that garment's tint. Sounds and the effects volume
 * are checked at chosen moments, so the waits within a test add up and depend on one another.
 */
#include "base/layers/SpriteLayer.h"
#include "engine/nodes/ColourPicker.h"
#include "engine/particles/ParticleSystem.h"
#include "extras/effects/DressApi.h"
#include "host/paint/SelectColor.h"

#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
namespace DAPI = extras::DAPI;
using engine::ParticleSystem;

struct DressEffects : InGame {
    DressEffects() { root().addChild(parent); }

    std::vector<std::shared_ptr<ParticleSystem>> emitters() const {
        std::vector<std::shared_ptr<ParticleSystem>> found;
        for (const auto& child : parent->getChildren())
            if (auto emitter = std::dynamic_pointer_cast<ParticleSystem>(child)) found.push_back(emitter);
        return found;
    }

    std::shared_ptr<Layer> parent = Layer::create();
};

TEST_F(DressEffects, TheFountainsWaitStoppedAndBurstTogetherWithTheStarsSoundJustAfter) {
    DAPI::setDressParticle(*parent);
    // Asserted because the first emitter is indexed below, which an empty list would not survive.
    ASSERT_EQ(emitters().size(), 3U);
    for (const auto& emitter : emitters()) EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitters()[0]->getPosition(), Vec2(G::canvasCenter().x, G::canvasOrigin().y));

    // Empties the list of sounds heard so far, so that the checks below see just what the reset
    // causes.
    heard();
    DAPI::resetDressParticle(*parent);
    for (const auto& emitter : emitters()) EXPECT_TRUE(emitter->isActive());
    wait(0.05);
    EXPECT_THAT(heard(), IsEmpty());
    wait(0.1);
    EXPECT_THAT(heard(), ElementsAre("sfx/dress/star.mp3"));
}

TEST_F(DressEffects, StrangleSetsArePlacedAheadAndRestartWhereTheyAreNeeded) {
    DAPI::setStrangleParticle(*parent);
    // Half of the 60 goes to each side: 300 - 30 = 270 for the left ear and 300 + 30 = 330 for the
    // right. The 10 leaves y at 500.
    DAPI::resetPosAndActiveStrangleEarParticle(*parent, {300, 500}, {60, 10});
    EXPECT_EQ(parent->getChildByTag(DAPI::kStrangleEarLeft)->getPosition(), Vec2(270, 500));
    EXPECT_EQ(parent->getChildByTag(DAPI::kStrangleEarRight)->getPosition(), Vec2(330, 500));
    EXPECT_TRUE(parent->getChildByTag<ParticleSystem>(DAPI::kStrangleEarRight)->isActive());
    EXPECT_FALSE(parent->getChildByTag<ParticleSystem>(DAPI::kStrangle)->isActive());
    DAPI::resetPosAndActiveStrangleParticleClo(*parent, {100, 200});
    EXPECT_TRUE(parent->getChildByTag<ParticleSystem>(DAPI::kStrangleCloth)->isActive());

    DAPI::removeStrangleParticle(*parent);
    EXPECT_THAT(emitters(), IsEmpty());
}

TEST_F(DressEffects, OnlyOnePassThroughEmitterRunsOnAParent) {
    DAPI::setPassThroughParticle(*parent, true, {100, 100});
    // A second call with another flag and place changes nothing: the first emitter keeps running
    // at (100, 100) until it is removed.
    DAPI::setPassThroughParticle(*parent, false, {300, 300});
    ASSERT_EQ(emitters().size(), 1U);
    EXPECT_TRUE(emitters()[0]->isActive());
    EXPECT_EQ(emitters()[0]->getPosition(), Vec2(100, 100));
    DAPI::removePassThroughParticle(*parent);
    EXPECT_THAT(emitters(), IsEmpty());
}

struct FlyingItem : DressEffects {
    FlyingItem() {
        target->setPosition({400, 600});
        parent->addChild(target, 1, 77);
    }

    // The picture starts from (100, 200), lowered by half its height, and flies to the garment at
    // (400, 600).
    void fly() { DAPI::replaceAction(100, 200, "", "images/dress/dress/%d.png", 3, 77, *parent); }

    std::shared_ptr<SpriteLayer> target = SpriteLayer::create(std::string("images/dress/dress/1.png"));
};

TEST_F(FlyingItem, FliesOntoItsPlaceAndLandsWithASofterPat) {
    fly();
    auto picture = parent->getChildByTag(DAPI::kFlyingItem);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getScale(), Vec2(0.3F));
    EXPECT_EQ(picture->getPosition(), Vec2(100, 200 - picture->getContentSize().height / 2));
    // Halfway through a flight of half a second, x should be near the middle of 100 and 400, which
    // is 250.
    wait(0.25);
    EXPECT_NEAR(picture->getPosition().x, 250, 60);
    // This makes 0.49 seconds, just before the landing. The 0.02 further down crosses the half
    // second, where the volume dips, the pat sounds and the picture goes, all at once.
    wait(0.24);
    EXPECT_NEAR(audio().getEffectsVolume(), 1.0, 1e-6);
    heard();
    wait(0.02);
    EXPECT_NEAR(audio().getEffectsVolume(), 0.6, 1e-6);
    EXPECT_THAT(heard(), ElementsAre("sfx/spa/p6_powder on face 3.mp3"));
    EXPECT_FALSE(parent->getChildByTag(DAPI::kFlyingItem));
    wait(0.1);
    EXPECT_NEAR(audio().getEffectsVolume(), 1.0, 1e-6);
}

TEST_F(FlyingItem, OverlappingLandingsEndAtTheVolumeTheyFoundAndAMutedGameStaysSilent) {
    fly();
    wait(0.05);
    fly();
    // Counted from the first flight this is 0.57, with landings at 0.50 and 0.55. A dip taken from
    // the already lowered volume would read 0.36 here, and a first landing that restored the
    // volume alone would read 1.0 at 0.62.
    wait(0.52);  // both are landing: one dip, not two
    EXPECT_NEAR(audio().getEffectsVolume(), 0.6, 1e-6);
    wait(0.05);  // the first is down, the second still landing
    EXPECT_NEAR(audio().getEffectsVolume(), 0.6, 1e-6);
    wait(0.1);
    EXPECT_NEAR(audio().getEffectsVolume(), 1.0, 1e-6);

    G::soundMute(true);
    fly();
    // Neither the dip to 0.6 nor the return after it may lift a muted volume.
    wait(0.52);
    EXPECT_EQ(audio().getEffectsVolume(), 0);
    wait(0.2);
    EXPECT_EQ(audio().getEffectsVolume(), 0);

    // Muting while an item lands keeps the game muted when it is down.
    G::soundMute(false);
    fly();
    wait(0.52);
    G::soundMute(true);
    wait(0.2);
    EXPECT_EQ(audio().getEffectsVolume(), 0);
}

TEST_F(FlyingItem, TheVolumeComesBackWhenTheRoomGoesMidLanding) {
    fly();
    wait(0.52);
    parent->removeFromParent();
    // Drops the test's own pointer as well, so nothing here keeps the layer alive to finish its
    // actions. The volume has to come back without it.
    parent.reset();
    wait(0.2);
    EXPECT_NEAR(audio().getEffectsVolume(), 1.0, 1e-6);
}

TEST_F(FlyingItem, AnItemWithoutAPictureFliesNowhere) {
    DAPI::replaceAction(100, 200, "", "images/none/%d.png", 3, 77, *parent);
    // Longer than a flight and its landing together, so a dip started without a picture would have
    // had time to show.
    wait(0.7);
    EXPECT_FALSE(parent->getChildByTag(DAPI::kFlyingItem));
    EXPECT_NEAR(audio().getEffectsVolume(), 1.0, 1e-6);
}

struct Pickers : FlyingItem {
    engine::Color tint() const { return target->getSprite()->getColor(); }
};

TEST_F(Pickers, TheWheelTintsTheGarmentAsTheFingerTurnsAndShadesIt) {
    DAPI::setColorSelecter(*parent, 77);
    auto picker = parent->getChildByTag<engine::ColourPicker>(DAPI::kPicker);
    ASSERT_TRUE(picker);
    // Grey has no hue, so turning the ring from here would change nothing. That is why the square
    // is dragged to its full-colour corner before the ring is touched.
    EXPECT_EQ(picker->getColor(), (engine::Color{128, 128, 128}));
    const Vec2 centre = picker->convertToWorldSpace(Vec2(engine::ColourPicker::kSide / 2));
    // The middle of the band, so that the finger lands on the ring and not on the square inside
    // it.
    const float ring = (engine::ColourPicker::kRingInner + engine::ColourPicker::kRingOuter) / 2;
    const float half = engine::ColourPicker::kSquare / 2;

    // Full colour first, then round the ring to green: a third of the way counter-clockwise.
    drag(0.2, {centre, centre + Vec2(half, half)});
    // The cosine and sine of 120 degrees are -0.5 and 0.866, a third of a turn from red at angle
    // 0.
    drag(0.3, {centre + Vec2(ring, 0), centre + ring * Vec2(-0.5F, 0.866F)});
    EXPECT_THAT(tint(), Looks(kGreen));
    EXPECT_EQ(tint(), picker->getColor());
    // Down to the dark edge of the square.
    drag(0.2, {centre, centre + Vec2(half, -half)});
    EXPECT_THAT(tint(), Looks(engine::Color{0, 0, 0}));
}

TEST_F(Pickers, ASecondCallReplacesThePickerAndOneWhoseParentWentIsNotReused) {
    DAPI::setColorSelecter(*parent, 77);
    // Holding the first picker keeps its memory in use, so the second cannot get the same address
    // and the comparison means something.
    auto first = parent->getChildByTag(DAPI::kPicker);
    DAPI::setColorSelecter(*parent, 77);
    auto second = parent->getChildByTag(DAPI::kPicker);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->getParent());

    auto other = Layer::create();
    root().addChild(other);
    // The pointer keeps this picker alive but without a parent. The next call must still give the
    // other layer a picker of its own.
    second->removeFromParent();
    DAPI::createColorSelector(*other);
    EXPECT_TRUE(other->getChildByTag<host::SelectColor>(DAPI::kPicker));
}

TEST_F(Pickers, TheCrayonBarTintsTheGarmentWithTheColourUnderItsKnob) {
    DAPI::createColorSelector(*parent, 77);
    auto bar = parent->getChildByTag<host::SelectColor>(DAPI::kPicker);
    ASSERT_TRUE(bar);
    const Vec2 corner = bar->convertToWorldSpace(Vec2(0));
    const float middle = host::SelectColor::kStripMiddle;
    drag(0.3, {corner + Vec2(30, middle), corner + Vec2(200, middle)});
    EXPECT_EQ(tint(), bar->getSelectColor());
    EXPECT_NE(tint(), engine::kWhite);
    const engine::Color before = tint();
    drag(0.3, {corner + Vec2(200, middle), corner + Vec2(120, middle)});
    EXPECT_NE(tint(), before);
}

struct Loops : InGame {
    Loops() { root().addChild(sprite); }
    std::shared_ptr<Sprite> sprite = Sprite::create("images/score/1.png");
};

TEST_F(Loops, ABlinkShowsAndHidesEachHalfPeriodUntilRemoved) {
    // Hidden at the start, so the first flip, after half a second, shows it.
    sprite->setVisible(false);
    DAPI::setBlink(sprite.get(), 0.5);
    EXPECT_THAT(logOf([&] { DAPI::setBlink(sprite.get(), 0.5); }),
                HasSubstr("already bonded a blink action"));
    for (const bool visible : {true, false, true, false}) {
        wait(0.5);
        EXPECT_EQ(sprite->isVisible(), visible);
    }
    wait(0.5);
    DAPI::removeBlinkAction(sprite.get());
    wait(1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_THAT(logOf([&] { DAPI::removeBlinkAction(nullptr); }),
                HasSubstr("[removeBlinkAction]sprite is nil"));
}

TEST_F(Loops, AFrameLoopCountsDownWhenFirstIsLastAndGivesThePictureBack) {
    const std::string format = "image/samples/counter/%d.png";
    const auto original = sprite->getTexture();
    // The first number is above the last, so the frames run 3, 2, 1 and wrap to 3. The samples at
    // 0.15, 0.45, 0.75 and 1.05 seconds fall in the middle of frames of about 0.3 seconds.
    DAPI::addAnimation(3, 1, format, sprite.get());
    std::vector<std::string> shown;
    wait(0.15);
    for (int frame = 0; frame < 4; ++frame) {
        shown.push_back(sprite->getTexture()->path());
        wait(0.3);
    }
    EXPECT_THAT(shown, ElementsAre("image/samples/counter/3.png", "image/samples/counter/2.png",
                                   "image/samples/counter/1.png", "image/samples/counter/3.png"));
    DAPI::removeAnimation(sprite.get());
    EXPECT_EQ(sprite->getTexture(), original);
    EXPECT_THAT(logOf([&] { DAPI::removeAnimation(sprite.get()); }),
                HasSubstr("doesnt have frame animation"));
}

}  // namespace
