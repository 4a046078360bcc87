/*
 * Drives a path editor and a path follower and judges both by what shows on the stage. In the
 * editor, a drag places a dot, a button press turns its place into stored points, and a print
 * method logs them. The follower gets a short path and an emitter, whose place and state are read
 * as game time passes. The waits matter, since each step is checked at its own moment.
 */
#include "engine/particles/ParticleSystem.h"
#include "extras/effects/ParticlePath.h"

#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using extras::effects::ParPathEntry;
using extras::effects::ParticlePath;
using extras::effects::PathPoint;

// x and y get a tolerance because the dot's place goes through world coordinates and back, while z
// must match exactly.
MATCHER_P3(IsPoint, x, y, z, "") {
    return std::abs(arg.x - x) < 0.01F && std::abs(arg.y - y) < 0.01F && arg.z == z;
}

// The scene's root is itself the board, so the cast leaves null if the root is of another type.
struct PathBoard : InGame {
    PathBoard() : InGame({.device = Device::IPad, .scene = "ParticlePathScene"}) {
        wait(0.1);
        board = std::dynamic_pointer_cast<ParticlePath>(root().shared_from_this());
    }

    Vec2 onReference(Vec2 point) const {
        return board->getChildByTag(ParticlePath::kReference)->convertToWorldSpace(point);
    }

    std::shared_ptr<ParticlePath> board;
};

TEST_F(PathBoard, TakesOnePointThenFourTowardsTheDotInFrontOrBehind) {
    ASSERT_TRUE(board);
    const Vec2 dot = board->getChildByTag(ParticlePath::kDot)->getWorldBox().centre();
    drag(0.3, {dot, onReference({120, 80})});
    tap(board->getChildByTag(ParticlePath::kFrontButton));
    wait(0.2);
    ASSERT_EQ(board->arrPoint.size(), 1U);
    EXPECT_THAT(board->arrPoint[0], IsPoint(120, 80, 11));

    // Dragging anywhere moves the dot, and the buttons take one press a second.
    drag(0.3, {{300, 600}, onReference({160, 120})});
    wait(1);
    const std::string log = logOf([&] {
        tap(board->getChildByTag(ParticlePath::kBehindButton));
        wait(0.2);
    });
    // The first press had no earlier point to start from and stored one. This press splits the way
    // from 120, 80 to 160, 120 into four steps of 10, 10, and its points get z 9 where the front
    // button gave 11.
    EXPECT_THAT(board->arrPoint, ElementsAre(IsPoint(120, 80, 11), IsPoint(130, 90, 9), IsPoint(140, 100, 9),
                                             IsPoint(150, 110, 9), IsPoint(160, 120, 9)));
    EXPECT_THAT(log, HasSubstr("+++tempPoint x is 130, y is 90, z is 9+++++++++++"));
    tap(board->getChildByTag(ParticlePath::kBehindButton));
    wait(0.2);
    EXPECT_EQ(board->arrPoint.size(), 5U);
}

TEST_F(PathBoard, PrintsItsPointsInTheFormOfThePathData) {
    struct Case {
        std::vector<PathPoint> points;
        std::string lines;
    };
    // Two lines come out whatever the count: five points split into three and two, one point
    // leaves the second line empty, and no points leave both empty.
    const Case cases[] = {
        {{{1, 2, 11}}, "{1.000000,2.000000,11},\n\nwidth"},
        {{{1, 2, 11}, {3, 4, 9}, {5, 6, 9}, {7, 8, 11}, {9.5F, 10, 11}},
         "{1.000000,2.000000,11},{3.000000,4.000000,9},{5.000000,6.000000,9},\n"
         "{7.000000,8.000000,11},{9.500000,10.000000,11},\nwidth"},
        {{}, "\n\nwidth"},
    };
    for (const Case& test : cases) {
        board->arrPoint = test.points;
        const std::string log = logOf([&] { board->outPutArray(); });
        EXPECT_THAT(log, HasSubstr(test.lines));
        EXPECT_THAT(log, HasSubstr(fmt::format("width = {:f},height = {:f}", board->width, board->height)));
    }
}

TEST_F(PathBoard, SendsTheSparkleAndItsGlowAlongTheNinthPathAtOnce) {
    auto reference = board->getChildByTag(ParticlePath::kReference);
    const auto& path = extras::effects::particlePaths().at(8);
    for (const int tag : {100, 101}) {
        auto emitter = reference->getChildByTag<engine::ParticleSystem>(tag);
        ASSERT_TRUE(emitter);
        EXPECT_TRUE(emitter->isActive());
    }
    wait(2.1);
    auto sparkle = reference->getChildByTag(100);
    EXPECT_EQ(sparkle->getPosition(), Vec2(path.path.back().x, path.path.back().y));
    EXPECT_FALSE(reference->getChildByTag<engine::ParticleSystem>(100)->isActive());
}

struct PathRun : InGame {
    PathRun() {
        holder->setContentSize({200, 100});
        // Stopped here, so that an active emitter later proves that the run started it.
        emitter->stopSystem();
        holder->addChild(emitter, 0, 7);
        root().addChild(holder);
    }

    const ParPathEntry entry{{{10, 10, 3}, {20, 20, 9}, {30, 30, 11}, {40, 40, 5}}, 100, 50};
    std::shared_ptr<Node> holder = std::make_shared<Node>();
    std::shared_ptr<engine::ParticleSystem> emitter =
        engine::ParticleSystem::create("particles/littlestar.plist");
};

// Two seconds over four points give 0.5 s a step. The first point, 10, 10, is reached at 0.5 s as
// 15, 10 because of the offset, and the z goes to the holder, not to the emitter.
TEST_F(PathRun, StandsOnEachPointInTurnWithItsZOrderAndStopsAStepAfterTheLast) {
    extras::effects::moveParticleByPath(*holder, entry, "", 2, 7, 1.0F, 1.0F, "", {5, 0});
    EXPECT_TRUE(emitter->isActive());
    for (const auto& point : entry.path) {
        wait(0.5);
        EXPECT_EQ(emitter->getPosition(), Vec2(point.x + 5, point.y));
        EXPECT_EQ(holder->getZOrder(), point.z);
        EXPECT_TRUE(emitter->isActive());
    }
    wait(0.5);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getPosition(), Vec2(45, 40));
    EXPECT_EQ(holder->getNumberOfRunningActions(), 0U);
}

// The path was drawn for 100 by 50 and the holder is 200 by 100, so 10, 10 becomes 20, 20.
TEST_F(PathRun, WithoutScalesTheRunStretchesToTheHolder) {
    extras::effects::moveParticleByPath(*holder, entry, "", 2, 7);
    wait(0.5);
    EXPECT_EQ(emitter->getPosition(), Vec2(20, 20));
}

}  // namespace
