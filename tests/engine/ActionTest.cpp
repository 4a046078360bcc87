/*
 * Runs actions and timers on nodes of a test stage and checks values at set times or the order in
 * which callbacks fire. Callbacks made by note add a letter to heard, so one string shows what
 * ran, how often and in which order. Time moves only when a test waits or steps, which makes the
 * results exact.
 */
#include "engine/actions/Actions.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace engine::actions;
using namespace support;

struct Actions : OnStage {
    std::function<void()> note(char mark) {
        return [this, mark] { heard += mark; };
    }

    std::shared_ptr<Node> node = add(std::make_shared<Node>());
    std::string heard;
};

TEST_F(Actions, EachChangeIsHalfWayAtHalfTimeAndEndsExactly) {
    const auto x = [](Node& n) { return n.getPosition().x; };
    const auto y = [](Node& n) { return n.getPosition().y; };
    const auto scale = [](Node& n) { return n.getScale().y; };
    const auto opacity = [](Node& n) { return n.getOpacity(); };
    // The subject starts at (10, 10), scale 2, rotation 10 and opacity 200. rotateTo 330 takes the
    // short way, from 10 down to -30. Three hops are at the peak of the second at half time: 10 -
    // 100 = -90. The moves in spawn add up: 10 + 8 + 50 = 68. fadeOut starts from the present 200,
    // while fadeIn starts from 0. The eased move has done 31/32 of 320 by then, so x is 10 + 310.
    const struct {
        const char* name;
        Action action;
        std::function<float(Node&)> read;
        float half;
        float end;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 0}), x, 60, 110},
        {"moveBy", moveBy(1, {100, 0}), x, 60, 110},
        {"jumpBy", jumpBy(1, {0, 0}, 30, 1), y, 40, 10},
        {"three hops down", jumpBy(1, {0, 0}, -100, 3), y, -90, 10},
        {"scaleTo", scaleTo(1, {1, 4}), scale, 3, 4},
        {"scaleBy", scaleBy(1, 0.5F), scale, 1.5F, 1},
        {"rotateTo", rotateTo(1, 330), &Node::getRotation, -10, -30},
        {"rotateBy", rotateBy(1, 720), &Node::getRotation, 370, 730},
        {"fadeOut", fadeOut(1), opacity, 100, 0},
        {"fadeIn", fadeIn(1), opacity, 128, 255},
        {"tintTo", tintTo(1, {255, 55, 255}), [](Node& n) { return n.getColor().g; }, 155, 55},
        {"hide, show", sequence({hide(), delay(1), show()}), &Node::isVisible, 0, 1},
        {"spawn", spawn({delay(1), moveBy(0.25, {8, 0}), moveBy(1, {100, 0})}), x, 68, 118},
        {"repeat", repeat(moveBy(0.25, {10, 0}), 4), x, 30, 50},
        {"eased", eased(ease::exponentialOut, moveBy(1, {320, 0})), x, 320, 330},
    };
    for (const auto& [name, action, read, half, end] : cases) {
        SCOPED_TRACE(name);
        const auto subject = add(std::make_shared<Node>());
        subject->setPosition({10, 10});
        subject->setScale(2);
        subject->setRotation(10);
        subject->setOpacity(200);
        subject->runAction(action);
        player.wait(0.5);
        EXPECT_NEAR(read(*subject), half, 0.01);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 1U);
        player.wait(0.5);
        EXPECT_NEAR(read(*subject), end, 0.001);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0U);
    }
}

TEST(Eases, RunFromZeroToOneWithoutALeapAndOvershootWhereTheyShould) {
    const struct {
        Ease curve;
        bool dips;
        bool overshoots;
    } cases[] = {
        {ease::backIn, true, false},          {ease::backOut, false, true},
        {ease::bounceOut, false, false},      {ease::exponentialIn, false, false},
        {ease::exponentialOut, false, false}, {ease::elasticInOut(0.3F), true, true},
    };
    for (const auto& [curve, dips, overshoots] : cases) {
        std::vector<float> values;
        for (int i = 0; i <= 1000; ++i) values.push_back(curve(static_cast<float>(i) / 1000));
        EXPECT_NEAR(values.front(), 0, 1e-5);
        EXPECT_NEAR(values.back(), 1, 1e-5);
        EXPECT_EQ(std::ranges::min(values) < -0.01F, dips);
        EXPECT_EQ(std::ranges::max(values) > 1.01F, overshoots);
        // Neighbouring samples are 0.001 apart in time, so a jump of more than 0.02 in value
        // counts as a leap.
        EXPECT_EQ(
            std::ranges::adjacent_find(values, [](float a, float b) { return std::abs(a - b) > 0.02F; }),
            values.end());
    }
}

TEST_F(Actions, TimersFireByDueTimeAndTiesByStartHoweverCoarseTheStep) {
    for (const Duration step : {kFrame, fromSeconds(0.8), fromSeconds(0.001)}) {
        heard.clear();
        const auto other = add(std::make_shared<Node>());
        node->runAction(after(0.7, note('a')));
        other->runAction(every(0.1, note('.')));
        // The timer runs as long as this variable lives, so it ends with the round.
        const Timer global = director.scheduler().schedule(0.3, note('G'));
        node->runAction(after(0.3, [&] { other->runAction(after(0.105, note('c'))); }));
        node->runAction(after(0.7, note('b')));
        for (Duration time{}; time < fromSeconds(0.8); time += step) director.step(step);
        // At 0.3 the dot comes before G because it was started first; at 0.7 the order is a, dot,
        // b for the same reason. c is started inside a callback due at 0.3 and fires at 0.405,
        // counted from that due time and not from the end of the step, even when one step spans
        // all 0.8 s.
        EXPECT_EQ(heard, "...G.c..Ga.b.");
        other->removeFromParent();
    }
}

TEST_F(Actions, ASequenceCarriesLeftoverTimeIntoItsNextStep) {
    // One cycle takes 0.02 s, so 10 s hold 500. Both parts are shorter than a frame; if each began
    // only on the next one, the 600 frames would finish just 300 cycles.
    node->runAction(repeatForever(sequence({delay(0.01), moveBy(0.01, {1, 0})})));
    player.wait(10);
    EXPECT_THAT(node->getPosition(), IsAt(500, 0));
}

TEST_F(Actions, TheLaterOfTwoMovesToAPlaceWins) {
    node->runAction(moveTo(0.2, {100, 0}));
    player.wait(0.1);
    node->runAction(moveTo(0.2, {-33.3F, 0}));
    player.wait(1);
    EXPECT_EQ(node->getPosition().x, -33.3F);
}

TEST_F(Actions, AreStoppedByHandleOrTag) {
    const ActionHandle handle = node->runAction(every(1, note('h')));
    node->runAction(every(1, note('t')), 95512);
    player.wait(1);
    handle.stop();
    EXPECT_TRUE(node->getActionByTag(95512).isRunning());
    player.wait(1);
    node->stopActionByTag(95512);
    player.wait(1);
    EXPECT_EQ(heard, "htt");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Actions, AStepMayStopItselfOrDestroyNodesThatAreDueWithIt) {
    Node* victim = add(std::make_shared<Node>()).get();
    Timer timer = director.scheduler().schedule(0.5, [&] {
        heard += 't';
        timer.reset();
    });
    // All of this is due at 1 s. The victim's own action is due then too but must not run once the
    // victim is removed, and the sequence must stop after removeSelf.
    node->runAction(sequence(
        {after(1, [&] { victim->removeFromParent(); }), call(note('1')), removeSelf(), call(note('x'))}));
    victim->runAction(after(1, note('x')));
    // Gives up the fixture's own pointer, which would otherwise keep the node alive and make the
    // last check fail.
    const std::weak_ptr gone = std::exchange(node, nullptr);
    player.wait(2);
    EXPECT_EQ(heard, "t1");
    EXPECT_TRUE(gone.expired());
}

TEST_F(Actions, WaitOffStageAndWhileTheGameIsPaused) {
    const auto waiting = std::make_shared<Node>();
    waiting->runAction(after(1, note('w')));
    const Timer frames =
        director.scheduler().scheduleEachFrame([&](Duration) { node->setRotation(node->getRotation() + 1); });
    player.wait(3);
    add(waiting);
    director.pause();
    player.wait(3);
    director.resume();
    player.wait(59 / 60.0);
    EXPECT_EQ(heard, "");
    player.step();
    EXPECT_EQ(heard, "w");
    // The 3 s before the pause and the 1 s after it count, at 60 frames each; the paused 3 s do
    // not. The waiting node's second began only when it was added.
    EXPECT_EQ(node->getRotation(), 4 * 60);
}

TEST_F(Actions, AnEndlessActionThatTakesNoTimeIsRefused) {
    // Such an action would never use up the time of a step, so it is refused when built, before it
    // can run.
    EXPECT_THROW(repeatForever(show()), std::logic_error);
}

}  // namespace
