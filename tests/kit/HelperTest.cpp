/*
 * Checks the static helpers of Helper against a running game: placement, timed effects, scratch
 * layers, nodes built from data, and drawn debug aids. The InGame tests share a stage through the
 * fixture and advance it with wait, so each expectation after a wait depends on the total time
 * waited before it. The debug test builds a game per pass instead, because the preview option is
 * given at construction.
 */
#include "kit/toolbox/Helper.h"

#include <nlohmann/json.hpp>

#include "kit/bench/BenchBuilder.h"
#include "support/Playing.h"

namespace {
using namespace kit;
using namespace support;

using Toolbox = InGame;

TEST_F(Toolbox, PlacesByBoundingBoxAndAnchor) {
    const auto parent = block(kRed, {0, 0, 200, 100});
    const auto centred = plain(40, 20);
    centred->setScale(2);
    EXPECT_THAT(Helper::getAutoPosition(nullptr), IsAt(320, 480));
    // The scaled size counts: 40x20 at scale 2 is 80x40, so anchor {0, 1} gives x = 0 + 40 + 5 =
    // 45 and y = 100 - 20 = 80, flush with the top edge.
    EXPECT_THAT(Helper::getAutoPosition(parent.get(), centred.get(), {0, 1}, {5, 0}), IsAt(45, 80));
    // The parent is positioned by its lower left corner: 320 - 100 = 220, and 480 - 50 + 10 = 440.
    Helper::setNodeToCenter(*parent, {0, 10});
    EXPECT_THAT(parent->getPosition(), IsAt(220, 440));

    parent->addChild(centred);
    Helper::setNodeToCenterX(*centred, 0, parent.get());
    // The centre is now at x = 220 + 100 = 320. The given size is added to the unscaled one, 40 +
    // 50 by 20 + 20, around (320, 440).
    EXPECT_EQ(Helper::getWorldRectBySprite(*centred, {50, 20}), (Rect{275, 420, 90, 40}));
}

TEST_F(Toolbox, EyesWinkADropRunsAndFramesTurn) {
    const auto eyes = add(SpriteLayer::create(plain(20, 20)), {50, 50});
    const auto drop = add(SpriteLayer::create(plain(20, 20, kBlue)), {200, 200});
    int rounds = 0;
    const auto frames =
        add(Helper::createAnimateSprite("indicator/p%d.png", 1, 2, 0.2, [&] { ++rounds; }), {400, 400});
    Helper::winkEyes(*eyes, true);
    // The repeated call must not disturb the rhythm checked below.
    Helper::winkEyes(*eyes, true);
    Helper::dropWater(*drop);

    wait(0.3);
    EXPECT_TRUE(eyes->isVisible());
    EXPECT_TRUE(showing(*frames, "indicator/p2.png"));
    wait(1.7);
    // Two seconds in, the drop is started again. It must still end at (200, 200), so the start
    // point may not drift between runs.
    Helper::dropWater(*drop);
    EXPECT_FALSE(eyes->isVisible());
    EXPECT_THAT(seen(200, 185), Looks(Color{0, 0, 128}));
    // Two frames of 0.2 s make a round of 0.4 s, and 2.0 / 0.4 = 5.
    EXPECT_EQ(rounds, 5);
    wait(2.7);
    EXPECT_TRUE(eyes->isVisible());
    EXPECT_FALSE(drop->isVisible());
    EXPECT_THAT(drop->getPosition(), IsAt(200, 200));

    Helper::winkEyes(*eyes, false);
    wait(1);
    EXPECT_TRUE(eyes->isVisible());
}

TEST_F(Toolbox, AScratchLayerKeepsItsPaintOffStageAndComesBackWithItsFirstImage) {
    const auto layer = Helper::addScratchLayer("dot-large.png", true, nullptr, root(), {100, 100}, 1, 1);
    const double whole = layer->getPercentageTransparent();
    EXPECT_LT(whole, 0.5);
    EXPECT_EQ(layer->getWorldBox(), (Rect{100, 100, 150, 150}));
    Helper::setScratchImage(*layer, false, "dot-mini.png");
    layer->removeFromParent();
    // Off stage the layer holds no scratch sprite. Adding it again must restore the first image,
    // not the one set last, with the painted share unchanged.
    EXPECT_FALSE(layer->scratchSprite);
    root().addChild(layer);
    EXPECT_EQ(layer->scratchSprite->getTexture()->path(), "dot-large.png");
    EXPECT_EQ(layer->getPercentageTransparent(), whole);
}

TEST_F(Toolbox, BuildsNodesFromAFileAndFromParticles) {
    const auto node = Helper::createNodeByJsonFile(
        folder.write("a.json", R"({"large": {"x": 100, "y": 50, "z": 2, "width": 40, "height": 20}})"),
        "dot-");
    // The entry's x and y are the centre of its width and height: 100 - 20 = 80 and 50 - 10 = 40.
    // The size is the picture's own 150x150.
    EXPECT_EQ(node->getChildByTag(0)->getBoundingBox(), (Rect{80, 40, 150, 150}));

    for (const auto& layer :
         {Helper::createParticle(), Helper::createFlowersParticle(), Helper::createTapParticle()}) {
        root().addChild(layer);
        layer->stopAllSystem();
        // Emitters that were stopped must emit again after the reset.
        layer->resetAllSystem();
        wait(0.4);
        for (const auto& child : layer->getChildren())
            EXPECT_GT(dynamic_cast<engine::ParticleSystem&>(*child).getParticleCount(), 0U);
    }
    EXPECT_THAT(director.files().missing(), IsEmpty());
    // Broken JSON yields a null value and does not throw.
    EXPECT_TRUE(Helper::getTableByJsonFile(folder.write("b.json", "{")).is_null());
}

TEST(DebugAids, ShowOnlyInThePreview) {
    for (const bool preview : {false, true}) {
        Playing game({.device = Device::IPhone4, .preview = preview});
        Helper::set_debug_func_SpriteLayer_setSprite();
        game.add(SpriteLayer::create(plain(50, 50, engine::kTransparent)), {100, 700});
        // The hook is taken out before the second layer is made, so that layer shows only its own
        // tint.
        Helper::reset_debug_func_SpriteLayer_setSprite();
        Helper::addNodeDebugColorLayer(
            *game.add(SpriteLayer::create(plain(50, 50, engine::kTransparent)), {200, 700}));
        EXPECT_THAT(game.seen(100, 700), Looks(preview ? Color{128, 128, 128} : engine::kBlack));
        EXPECT_THAT(game.seen(200, 700), Looks(preview ? Color{0, 128, 128} : engine::kBlack));

        const auto bench = game.add(config_bench::createSpaBench(), {320, 142});
        Helper::showDebugToolPointSprite(game.root(), *bench);
        game.down(bench->getTool(1, 2)->getWorldBox().centre());
        game.move({250, 500});
        EXPECT_EQ(showing(game.root(), "dot-mini.png") != nullptr, preview);
    }
}

}  // namespace
