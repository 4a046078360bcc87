/*
 * Attaches behaviours to an invisible tool and plays finger strokes, then checks pixels, sounds,
 * particles and positions. Behaviours add up on one tool, so several can react to the same stroke,
 * and what they record, such as sound handles, is read from the tool's state. Every stroke starts
 * by pressing at (100, 100), where the tool must be resting.
 */
#include "kit/bench/BenchLayer.h"
#include "kit/bench/ToolBehaviours.h"
#include "kit/toolbox/Helper.h"
#include "support/Playing.h"

namespace {
using namespace kit;
using namespace kit::config_tools;
using namespace support;

/// An invisible tool whose tip is under the finger, and room for canvases over (200, 400) to (400, 600).
struct Behaviour : InGame {
    std::shared_ptr<ScratchLayer> canvas(Color color, ScratchMode mode) {
        return Helper::addScratchLayer(picture(color), mode, nullptr, root(), {200, 400}, -1, 0);
    }
    // The name holds only red and blue, so colours that differ just in green or alpha share one
    // file: {0, 0, 255, 128} gives 0-255.png, as plain blue does.
    std::string picture(Color color) {
        const std::string path = folder / fmt::format("{}-{}.png", color.r, color.b);
        engine::Bitmap(200, 200, color).save(path);
        return path;
    }
    /// Dwells for a few moves at each point.
    void stroke(const std::vector<Vec2>& points, int moves = 2) {
        down({100, 100});
        for (const Vec2 point : points) {
            for (int each = 0; each < moves; ++each) move(point);
        }
        // With no points the finger lifts where it went down, which makes a pick-up without a
        // move.
        up(points.empty() ? Vec2(100) : points.back());
        wait(0.2);
    }

    // Transparent, so it never tints the pixels that the tests read.
    std::shared_ptr<ToolLayer> tool = add(ToolLayer::create(plain(50, 50, engine::kTransparent)), {100, 100});
    std::shared_ptr<Sprite> brush = plain(40, 40, engine::kWhite);
    const Area area{{200, 400, 200, 200}};
    const std::string one = config_sound_effects().common_arrow;
    const std::string two = config_sound_effects().common_camera;
};

TEST_F(Behaviour, OneColourReplacesAnotherAndEachStrokeReportsWhatIsBare) {
    const auto layer = canvas(kRed, kScratchIn);
    std::vector<double> bare;
    performScratch(*tool, *layer, kScratchIn, brush, {[&](double share) { bare.push_back(share); }, 1, true});
    stroke({});
    stroke({{250, 450}});
    EXPECT_THAT(seen(250, 450), Looks(kRed));
    Helper::setScratchImage(*layer, false, picture({0, 0, 255, 128}));
    stroke({{250, 450}}, 5);
    // Blue at alpha 128 over black gives 128. Red is gone rather than showing through, and five
    // moves on one spot do not build up.
    EXPECT_THAT(seen(250, 450), Looks(Color{0, 0, 128}));
    // The untouched canvas is wholly bare. One 40x40 dab covers 1600 of 40000 pixels, 0.04, and
    // repainting the same spot leaves 0.96.
    EXPECT_THAT(bare, ElementsAre(1, testing::DoubleEq(0.96), testing::DoubleEq(0.96)));
}

TEST_F(Behaviour, ABlendedStrokeStopsAtItsOpacityAndAnEraserWorksByDegreesOnEveryLayer) {
    const auto sheer = canvas(kRed, kScratchIn);
    performScratch(*tool, *sheer, kScratchIn, brush, {.scratchOpacity = 0.6F});
    stroke({{250, 450}}, 9);
    // Nine moves still give 0.6 x 255 = 153, since opacity is capped for the stroke and not added
    // per move.
    EXPECT_THAT(seen(250, 450), Looks(Color{153, 0, 0}));
    // Taken off the stage so that its paint cannot show in the eraser checks.
    sheer->removeFromParent();

    for (const Color color : {kRed, kBlue})
        performScratch(*tool, *canvas(color, kScratchOut), kScratchOut, brush);
    stroke({{350, 550}});
    // Two moves leave each canvas about 0.9 opaque: blue is 0.9 x 255 = 229, and red shows through
    // the remaining tenth as 0.1 x 0.9 x 255 = 23.
    EXPECT_THAT(seen(350, 550), Looks(Color{23, 0, 229}));
    stroke({{350, 550}}, 60);
    EXPECT_THAT(seen(350, 550), Looks(engine::kBlack));
}

TEST_F(Behaviour, AnAreaLoopFollowsTheTipAndAOneOffPlaysOnce) {
    playLoopSoundInsideArea(*tool, area, one);
    playOneOffSoundInsideArea(*tool, area, two, true);
    stroke({{300, 500}, {50, 500}, {300, 500}});
    EXPECT_FALSE(audio().isEffectPlaying(tool->state.loopSoundHandle));
    stroke({{300, 500}});
    // The loop starts on each entry: twice in the first stroke, which leaves the area in between,
    // and once in the second. The one-off is not repeated.
    EXPECT_THAT(heard(), ElementsAre(one, two, one, one));
}

TEST_F(Behaviour, APickUpLoopEndsOnReleaseOrWithTheScreen) {
    playSoundOnPickup(*tool, one, true);
    stroke({});
    EXPECT_FALSE(audio().isEffectPlaying(tool->state.soundOnPickupHandle));
    down({100, 100});
    EXPECT_TRUE(audio().isEffectPlaying(tool->state.soundOnPickupHandle));
    // The finger is still down, so only the change of scene can end the loop.
    game_app().switchWithScene("scene_next");
    wait(0.1);
    EXPECT_FALSE(audio().isEffectPlaying(tool->state.soundOnPickupHandle));
}

TEST_F(Behaviour, SoundsCountStrokesAndNoticeMoves) {
    const std::string third = config_sound_effects().common_popup_open;
    playOnTimesOnPickup(*tool, third, 3);
    playSoundOnBeginAndEnd(*tool, one, two);
    stroke({});
    stroke({{300, 500}});
    stroke({});
    stroke({});
    // The end sound needs a move, so only the second stroke has it. The third sound comes on the
    // third pick-up alone, ahead of the begin sound because it was attached first.
    EXPECT_THAT(heard(), ElementsAre(one, one, two, third, one, one));
}

TEST_F(Behaviour, ParticlesFlowFromTheTipWhileTheToolIsHeld) {
    const auto layer = add(Layer::create(), {10, 10}, -1);
    withParticleAnimation(*tool, "particles/shower.plist", std::nullopt, 0, layer.get());
    const auto& emitter = dynamic_cast<engine::ParticleSystem&>(*layer->getChildren().front());
    wait(0.2);
    EXPECT_EQ(emitter.getParticleCount(), 0U);
    stroke({{300, 500}});
    // The emitter lives in a layer at (10, 10), so the tip at (300, 500) becomes (290, 490) there.
    EXPECT_THAT(emitter.getPosition(), IsAt(290, 490));
    EXPECT_FALSE(emitter.isActive());
    down({100, 100});
    wait(0.2);
    EXPECT_GT(emitter.getParticleCount(), 0U);
}

TEST_F(Behaviour, APartnerHopsOnceWithoutItsShadow) {
    const auto bench = add(BenchLayer::create({300, 200}, 1), {450, 100});
    const auto partner = ToolLayer::create(plain(50, 50));
    bench->addTool(partner, {.tag = 7, .shadow = plain(50, 50)});
    bounceAnotherTool(*tool, *partner);
    // The hop outlasts the stroke's own wait. Until it ends, the partner cannot be touched and its
    // shadow is hidden.
    stroke({});
    wait(0.05);
    EXPECT_THAT(partner->getPosition(), IsAt(25, 55));
    EXPECT_FALSE(partner->isTouchEnabled || bench->getTool(BenchLayer::kShadowTagBase + 7)->isVisible());
    // This pick-up comes while the partner is in the air and must not start another hop, so it is
    // back at rest below.
    stroke({});
    wait(0.05);
    EXPECT_THAT(partner->getPosition(), IsAt(25, 25));
    EXPECT_TRUE(partner->isTouchEnabled && bench->getTool(BenchLayer::kShadowTagBase + 7)->isVisible());
}

TEST_F(Behaviour, EyesFollowTheFingerWhichStillReachesTheTools) {
    const auto eyes = add(Layer::create(), {100, 800}, -1);
    moveEyesWithTouch(root(), *eyes, 10);
    down({100, 100});
    // The eyes move towards the finger by at most 10, however far it is: 700 below gives y = 790,
    // and 400 to the right gives x = 110.
    EXPECT_THAT(eyes->getPosition(), IsAt(100, 790));
    move({500, 800});
    EXPECT_THAT(eyes->getPosition(), IsAt(110, 800));
    // The tool has moved as well, so following the finger does not consume the touch.
    EXPECT_THAT(tool->getPosition(), IsAt(500, 800));
    up({500, 800});
    EXPECT_THAT(eyes->getPosition(), IsAt(100, 800));
}

}  // namespace
