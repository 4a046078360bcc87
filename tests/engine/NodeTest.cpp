/*
 * Checks the tree of nodes: drawing order, lookup by tag, transforms, inherited colour, the life
 * of children and their actions, and the routing of touches. Nodes are hung on the scene, and the
 * results are read from pixels, from converted points, or from a list that the touch handlers
 * fill.
 */
#include "engine/actions/Actions.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using Nodes = OnStage;

TEST_F(Nodes, AreDrawnByZOrderWithTiesInTheOrderAdded) {
    const auto first = add(block(kRed, {0, 0, 30, 10}), 1);
    add(block(kGreen, {10, 0, 20, 10}), 1);
    add(block(kBlue, {0, 0, 40, 10}), 0);
    // A negative order puts the child behind its own parent, so white shows only above the red, at
    // y = 10 to 20.
    first->addChild(block(kWhite, {0, 0, 5, 20}), -1);
    EXPECT_EQ(seen(2, 5), kRed);
    EXPECT_EQ(seen(2, 15), kWhite);
    EXPECT_EQ(seen(20, 5), kGreen);
    EXPECT_EQ(seen(35, 5), kBlue);

    first->setZOrder(2);
    EXPECT_EQ(seen(20, 5), kRed);
    // Back in the tie, green covers red again: the order of adding decides, not the latest change
    // of order.
    first->setZOrder(1);
    EXPECT_EQ(seen(20, 5), kGreen);
    first->setVisible(false);
    EXPECT_EQ(seen(2, 15), kBlack);
}

TEST_F(Nodes, ATagFindsTheFirstChildAddedWithIt) {
    const auto first = std::make_shared<Node>();
    // The higher z-order would put this child last if the search followed the drawing order.
    scene().addChild(first, 5, 26);
    scene().addChild(std::make_shared<Node>(), 1, 26);
    EXPECT_EQ(scene().getChildByTag(26), first);
    EXPECT_EQ(scene().getChildByTag(27), nullptr);
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerButScalesAndTurnsAboutItsAnchor) {
    const auto layer = add(std::make_shared<LayerNode>());
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->getBoundingBox(), (Rect{10, 20, 640, 960}));
    layer->setScale(0.5F);
    // The centre stays at (10 + 320, 20 + 480) = (330, 500); half of 320 by 480 to each side gives
    // the corner (170, 260).
    EXPECT_EQ(layer->getBoundingBox(), (Rect{170, 260, 320, 480}));

    layer->setRotation(90);
    // The dot lies 200 above the layer's middle, 100 once halved. A quarter turn clockwise takes
    // it to (330 + 100, 500).
    const auto dot = spriteOf(Bitmap(20, 20, kRed), {320, 680});
    layer->addChild(dot);
    EXPECT_THAT(dot->convertToWorldSpace({10, 10}), IsAt(430, 500)) << "up has turned to the right";
    EXPECT_THAT(dot->convertToNodeSpace({430, 500}), IsAt(10, 10));
    EXPECT_EQ(seen(430, 500), kRed);

    layer->setScale(0);
    // At scale 0 there is no way back from the screen to the node, yet the answer must not fall
    // inside the dot.
    EXPECT_FALSE(Rect::of({20, 20}).contains(dot->convertToNodeSpace({330, 500})));
}

TEST_F(Nodes, ColourAndOpacityReachTheChildren) {
    const auto parent = add(std::make_shared<Node>());
    parent->addChild(block(kWhite, {0, 0, 10, 10}));
    parent->setColor({255, 128, 0});
    parent->setOpacity(128);
    // The white child takes on the parent's colour, and half opacity over black halves it: 128
    // becomes 64.
    EXPECT_THAT(seen(5, 5), Looks(Color{128, 64, 0}));
}

TEST_F(Nodes, RemovalKeepsActionsOnlyWithoutCleanup) {
    for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes}) {
        const auto parent = add(std::make_shared<Node>());
        const auto child = std::make_shared<Node>();
        parent->addChild(child);
        child->runAction(actions::moveTo(1, {100, 0}));
        player.wait(0.25);
        parent->removeFromParent(cleanup);
        // Longer than the whole action. Had it gone on running off the stage, the child would end
        // at 100; paused, it has 25 + 25 = 50, and dropped, it stays at 25.
        player.wait(5);
        add(parent);
        player.wait(0.25);
        EXPECT_THAT(child->getPosition(), IsAt(cleanup == Cleanup::No ? 50 : 25, 0));
    }
}

TEST_F(Nodes, AChildThatOutlivesItsParentCanBeAddedElsewhere) {
    const size_t before = Node::liveCount();
    const auto child = std::make_shared<Node>();
    // The parent dies at the end of this statement. The child must forget it then, or adding it
    // elsewhere would be refused like the second add below.
    std::make_shared<Node>()->addChild(child);
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_TRUE(add(child)->isOnStage());
    EXPECT_THROW(add(child), std::logic_error);
}

TEST_F(Nodes, TheFrontLayerThatClaimsATouchGetsAllOfIt) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name, int zOrder, bool claims) {
        auto layer = add(std::make_shared<LayerNode>(), zOrder);
        layer->setTouchHandler([&heard, name, claims](TouchPhase phase, Vec2) {
            heard.push_back(name + std::to_string(static_cast<int>(phase)));
            return claims;
        });
        return layer;
    };
    listen("back", 1, true);
    const auto middle = listen("middle", 2, true);
    listen("front", 3, false);

    // Phases show as 0 for the beginning, 1 for a move and 2 for the end. The front layer hears
    // the beginning but does not claim it, so the rest goes to the middle one alone.
    player.drag(1 / 60.0, std::array{Vec2(1, 1), Vec2(2, 2)});
    EXPECT_THAT(heard, testing::ElementsAre("front0", "middle0", "middle1", "middle2"));

    heard.clear();
    host.touch(TouchPhase::Began, {1, 1});
    // Removed in mid-touch, the claiming layer takes the touch with it: the end reaches nobody,
    // and only the next tap gets through to the back.
    middle->removeFromParent();
    host.touch(TouchPhase::Ended, {1, 1});
    player.tap({1, 1});
    EXPECT_THAT(heard, testing::ElementsAre("front0", "middle0", "front0", "back0", "back2"));
}

}  // namespace
