/*
 * Checks the star strip, the end board and the tick counter against a timetable. Each fixture puts
 * its object into a running game, and the tests then alternate between starting something, letting
 * game time pass and reading the nodes or the recorded calls. Most waits stop just before or just
 * after a change, so a new duration in the tested code means new waits here. The strip and the
 * board find their parts by consecutive tags, counted here from 1.
 */
#include "extras/score/Counter.h"
#include "extras/score/ScoreBoards.h"

#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using extras::score::Counter;
using extras::score::Score;
using extras::score::SpaScore;

struct StarStrip : InGame {
    StarStrip() : InGame({.device = Device::IPad}) { strip = SpaScore::showScoreLayer(root()); }

    std::shared_ptr<Node> slot(int i) const { return strip->getChildByTag(SpaScore::kFirstSlot + i - 1); }
    // Gives null before the star is made and again after its flight, which the tests use to tell
    // whether it exists.
    std::shared_ptr<Node> star(int i) const { return strip->getChildByTag(SpaScore::kFirstStar + i - 1); }

    std::shared_ptr<SpaScore> strip;
};

TEST_F(StarStrip, WithNoStarsTheSlotsOnlyBlink) {
    EXPECT_FALSE(slot(1)->isVisible());
    strip->FadeAndScaleIn(0);
    EXPECT_TRUE(slot(1)->isVisible());
    wait(0.1);
    EXPECT_EQ(slot(2)->getOpacity(), 255);
    EXPECT_FALSE(star(1));
    // At 1.31 s the blink is in its dark phase, while at 0.1 s the slots were still fully opaque.
    wait(1.21);
    EXPECT_EQ(slot(3)->getOpacity(), 0);
    EXPECT_EQ(strip->levelFlags, (std::array{0, 0, 0}));
}

TEST_F(StarStrip, EachEarnedStarFliesUpIntoTheBigOneInTurn) {
    strip->FadeAndScaleIn(3);
    EXPECT_EQ(strip->levelFlags, (std::array{1, 1, 1}));
    const Vec2 bigStar = strip->getChildByTag(SpaScore::kBigStar)->getPosition();
    EXPECT_EQ(bigStar, Vec2(G::canvasSize().width / 2, 6 * G::canvasSize().height / 7));
    EXPECT_EQ(star(2)->getPosition(), slot(2)->getPosition());
    // The stars start at scale 0 in their slots and one after another, so at 0.15 s the first has
    // begun to grow and the second has not.
    wait(0.15);
    EXPECT_GT(star(1)->getScale().x, 0);
    EXPECT_EQ(star(2)->getScale().x, 0);
    wait(2.0);  // 2.15 s: the first has arrived, the third is still on its way
    EXPECT_EQ(star(1)->getPosition(), bigStar);
    EXPECT_NE(star(3)->getPosition(), bigStar);
    wait(0.3);
    EXPECT_FALSE(star(1));
    EXPECT_FALSE(star(3));
    // The flags are set anew rather than added to: three earned stars become one.
    strip->selectShowIcon(1);
    EXPECT_EQ(strip->levelFlags, (std::array{1, 0, 0}));
}

// A layer as large as the visible area lies under the board and counts its taps, so a touch that
// gets through the board is noticed. The two callbacks write to one list, which keeps the order of
// the choices as well.
struct EndBoard : InGame {
    EndBoard() : InGame({.device = Device::IPhone5}) {
        underneath->setContentSize(G::visibleSize());
        underneath->tapHandler = [this](Layer&) { ++tapsBeneath; };
        root().addResponder(underneath, 0, 10);
        board = Score::showScoreBoard(
            root(), [this](ButtonLayer&) { chosen.push_back("makeup"); },
            [this](ButtonLayer&) { chosen.push_back("map"); });
    }

    std::shared_ptr<Node> icon(int i) const {
        return board->getChildByTag(Score::kBackground)->getChildByTag(Score::kFirstIcon + i - 1);
    }
    std::shared_ptr<Node> button(int tag) const {
        return board->getChildByTag(Score::kBackground)->getChildByTag(tag);
    }

    std::shared_ptr<Layer> underneath = Layer::create();
    std::shared_ptr<Score> board;
    Words chosen;
    int tapsBeneath = 0;
};

TEST_F(EndBoard, SlidesInFillsItsSlotsAndThenOffersTheWayOn) {
    EXPECT_EQ(board->getPosition().x, G::canvasOrigin().x + G::canvasSize().width);
    wait(0.5);
    EXPECT_EQ(board->getPosition(), G::canvasOrigin());
    board->moveIn(4);
    EXPECT_EQ(board->levelFlags, (std::array{1, 1, 1, 1}));
    EXPECT_LT(icon(1)->getPosition().x, 0);
    EXPECT_GT(icon(4)->getPosition().x, G::canvasSize().width);
    // One icon appears in each 1.5 s. At 3 s, for instance, the second is visible and the third is
    // not yet.
    for (int i = 1; i <= 4; ++i) {
        wait(1.5);
        EXPECT_TRUE(icon(i)->isVisible());
        if (i < 4) {
            EXPECT_FALSE(icon(i + 1)->isVisible());
        }
    }
    // The loop took 6 s. The checks at 6.95 s and 7.05 s enclose the moment when the last icon
    // rests in its slot and the buttons appear.
    wait(0.95);  // 6.95 s
    EXPECT_FALSE(button(Score::kMapButton)->isVisible());
    const Vec2 slot =
        board->getChildByTag(Score::kBackground)->getChildByTag(Score::kFirstSlot + 3)->getPosition();
    wait(0.1);
    EXPECT_EQ(icon(4)->getPosition(), slot);
    EXPECT_TRUE(button(Score::kMapButton)->isVisible());
    wait(1);

    tap(button(Score::kMakeupButton));
    wait(1.1);
    tap(button(Score::kMapButton));
    wait(0.5);
    EXPECT_THAT(chosen, ElementsAre("makeup", "map"));
}

TEST_F(EndBoard, NothingBeneathTheBoardCanBeTouchedAndItsHiddenButtonsDoNothing) {
    wait(0.6);
    tap(button(Score::kMapButton));
    tap(G::canvasCenter() + Vec2(0, 300));
    wait(1);
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_EQ(tapsBeneath, 0);
    // With nothing earned no icon is made, and the buttons come after about 1 s instead of 7.
    board->moveIn(0);
    wait(1.01);
    EXPECT_TRUE(button(Score::kMakeupButton)->isVisible());
    EXPECT_FALSE(icon(1));
}

struct Countdown : InGame {
    /// Notes each call as "before 0", "tick 2", "over 3" with the time it came.
    void listen(Counter& counter) {
        // The returned callback keeps only the fixture and a pointer to a literal, and takes the
        // counter as its argument. It therefore holds no reference that could keep a discarded
        // counter alive.
        auto note = [this](const char* what) {
            return [this, what](Counter& sender) {
                calls.push_back(fmt::format("{} {} at {:.1f}", what, sender.curTimeCount,
                                            engine::toSeconds(player.time() - started)));
            };
        };
        counter.setTickBeforeCallback(note("before"));
        counter.setTickCallback(note("tick"));
        counter.setTickOverCallback(note("over"));
    }

    engine::Duration started = player.time();
    Words calls;
};

// Zero and negative values are refused both at creation, where the defaults 30 and 1 remain, and
// in the setters, where the value set before remains.
TEST_F(Countdown, TakesOnlyCountsAndStepsAboveZero) {
    auto counter = Counter::create({.timeCount = 0, .tickStep = -1});
    EXPECT_EQ(counter->timeCount, 30);
    EXPECT_EQ(counter->tickStep, 1);
    counter->setTimeCount(3);
    counter->setTickStep(0);
    EXPECT_EQ(counter->timeCount, 3);
    EXPECT_EQ(counter->tickStep, 1);
}

TEST_F(Countdown, CallsBeforeOnEachTickAndWhenOverEvenOffTheStage) {
    auto counter = Counter::create({.timeCount = 3, .tickStep = 0.5});
    listen(*counter);
    counter->openCounter();
    wait(2.05);
    // The first tick comes one step after the start and carries 0, so tick n falls at (n + 1) *
    // 0.5 s. The end takes a step of its own: count 3 is reported at 2.0 s.
    EXPECT_THAT(calls, ElementsAre("before 0 at 0.0", "tick 0 at 0.5", "tick 1 at 1.0", "tick 2 at 1.5",
                                   "over 3 at 2.0"));
    EXPECT_FALSE(counter->theCounterName);
    wait(1);
    EXPECT_EQ(calls.size(), 5U);
}

TEST_F(Countdown, ClosingStopsTheTicksAndADiscardedCounterTakesItsTimerWithIt) {
    auto counter = Counter::create({.timeCount = 10, .tickStep = 0.5});
    root().addChild(counter);
    listen(*counter);
    counter->openCounter();
    wait(1.2);
    counter->closeCounter();
    wait(2);
    // Closing reports the end at once, at 1.2 s, with the count reached so far, and does not wait
    // for the next step.
    EXPECT_THAT(calls, ElementsAre("before 0 at 0.0", "tick 0 at 0.5", "tick 1 at 1.0", "over 2 at 1.2"));

    calls.clear();
    counter->openCounter();
    counter->removeFromParent();
    // This drops the test's own reference after the parent's, so a timer still running would show
    // up as a further tick.
    counter.reset();
    wait(2);
    EXPECT_THAT(calls, ElementsAre("before 0 at 3.2"));
}

TEST_F(Countdown, ThreeTwoOneGo) {
    auto counter = Counter::test();
    root().addChild(counter);
    // The sample's own tick callback draws the pictures, so it is saved before listen replaces it
    // and then put back. Ticks are therefore missing from the calls, and so is "before", because
    // the sample was already opened when listening began.
    auto showing = counter->tickCallback;
    listen(*counter);
    counter->setTickCallback(showing);
    heard();
    // Waits until a time counted from the start of the fixture, so the waits inside the loop do
    // not add up to a drift.
    auto at = [this](double seconds) { wait(seconds - engine::toSeconds(player.time() - started)); };
    const std::array steps{"3", "2", "1", "go"};
    for (int tick = 1; tick <= 4; ++tick) {
        const std::string step = steps.at(static_cast<size_t>(tick - 1));
        SCOPED_TRACE(step);
        at(tick + 0.05);
        EXPECT_THAT(heard(), ElementsAre("sfx/counter/" + step + ".mp3"));
        auto picture = counter->getChildByTag(tick);
        ASSERT_TRUE(picture);
        // The local variable of the same name hides the support function, hence the full name.
        EXPECT_TRUE(support::showing(*counter, "image/samples/counter/" + step + ".png"));
        EXPECT_EQ(picture->getWorldBox().centre(), G::canvasCenter());
        at(tick + 0.78);
        EXPECT_NEAR(picture->getScale().x, 2.0, 0.15);  // a phone grows it to twice its size
        at(tick + 0.85);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(picture->getScale(), Vec2(1));
    }
    at(5.05);
    EXPECT_THAT(calls, ElementsAre("over 4 at 5.0"));
}

}  // namespace
