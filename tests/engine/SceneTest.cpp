/*
 * Checks the order in which the director sends scenes their life-cycle events, and what
 * transitions draw while two scenes overlap. Witness scenes write their events into one shared
 * list, and the fixture lets time pass and hands over what was written since the last look. The
 * second fixture works on pixels instead: it goes from red to blue through a given transition,
 * each test samples the frames between, and the teardown checks the end.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Transitions.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

struct Witness : SceneNode {
    Witness(std::string title, Heard& log) : name(std::move(title)), heard(log) {}

    void onNodeEvent(NodeEvent event) override {
        // The event's value is the index here, so the names must stand in the order of the
        // NodeEvent enumerators, with one for each.
        constexpr std::array kNames{"enter", "entered", "leaving", "exit", "cleanup"};
        heard.push_back(name + " " + kNames[static_cast<size_t>(event)]);
        // Runs after the event has been recorded, so whatever the hook sets off is listed behind
        // it.
        if (event == NodeEvent::Enter && onEnter) onEnter();
    }

    std::string name;
    Heard& heard;
    std::function<void()> onEnter;
};

// A base of its own, so that it can be listed before OnStage. Bases are destroyed in reverse
// order, so the list outlives the stage, and witnesses that hear events during the teardown still
// have a valid reference.
struct Log {
    Heard heard;
};

struct Scenes : Log, OnStage {
    // Brings A on and throws its first events away, so every test starts with A running and an
    // empty list.
    Scenes() {
        director.replaceScene(witness("A"));
        news();
    }
    std::shared_ptr<Witness> witness(const std::string& name) {
        return std::make_shared<Witness>(name, heard);
    }
    // Empties the list as it returns it, so each call reports just the events since the one
    // before. The default is a single frame.
    Heard news(double seconds = 1 / 60.0) {
        player.wait(seconds);
        return std::exchange(heard, {});
    }
};

TEST_F(Scenes, AReplacementWaitsForTheFrameBoundary) {
    const std::weak_ptr old = director.getRunningScene();
    // Overtaken before the frame ends, this one never enters the stage, yet it still gets its
    // cleanup.
    director.replaceScene(witness("never"));
    director.replaceScene(witness("B"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(news(),
                ElementsAre("A leaving", "A exit", "B enter", "B entered", "A cleanup", "never cleanup"));
    EXPECT_TRUE(old.expired());
}

TEST_F(Scenes, ATransitionOverlapsThemForExactlyItsDuration) {
    const auto next = witness("B");
    int touches = 0;
    // The handler would accept any touch, so a count of 0 shows that the taps did not reach the
    // incoming scene.
    next->setTouchHandler([&](TouchPhase, Vec2) { return ++touches > 0; });
    director.replaceScene(std::make_shared<TransitionFade>(0.5, next));
    player.tap({1, 1});
    player.tap({1, 1});
    // Half a second is 30 frames. The taps take time as well, so these 23 frames stop just short
    // of the end and the next one completes the transition.
    EXPECT_THAT(news(23 / 60.0), ElementsAre("A leaving", "B enter"));
    EXPECT_EQ(touches, 0);
    EXPECT_THAT(news(), ElementsAre("A exit", "B entered", "A cleanup"));
    EXPECT_EQ(director.getRunningScene(), next);
}

TEST_F(Scenes, AnOvertakenTransitionLosesNoEvent) {
    director.replaceScene(std::make_shared<TransitionFade>(1, witness("B")));
    // Stops a tenth of the way in, when A has not had its exit nor B its entered. Both must be
    // made up before B leaves for C.
    news(0.1);
    director.replaceScene(witness("C"));
    EXPECT_THAT(news(), ElementsAre("A exit", "B entered", "B leaving", "B exit", "C enter", "C entered",
                                    "A cleanup", "B cleanup"));
}

TEST_F(Scenes, AnEnterHookMayAddNodesAndReplaceItsOwnScene) {
    const auto next = witness("B");
    next->addChild(witness("old child"));
    next->onEnter = [&] {
        next->addChild(witness("new child"));
        // Asked for in the middle of B's own entering, so B must first finish with its entered
        // event and only then give way to C.
        director.replaceScene(witness("C"));
    };
    director.replaceScene(next);
    const Heard all = news();
    // Skips "A leaving" and "A exit". Children enter before their parent, and the child added by
    // the hook enters at once, in time for the entered round.
    EXPECT_THAT(Heard(all.begin() + 2, all.begin() + 8),
                ElementsAre("old child enter", "B enter", "new child enter", "old child entered",
                            "new child entered", "B entered"));
    EXPECT_THAT(all, testing::IsSupersetOf({"C entered", "B cleanup"}));
}

TEST_F(Scenes, APushedSceneHoldsTheOneBeneathAndPoppingTheLastEndsTheApplication) {
    // The timer belongs to A. It stays silent through the two seconds under B and fires within one
    // second of A's return. A also gets no cleanup while it is beneath.
    scene().runAction(actions::after(1, [&] { heard.emplace_back("timer"); }));
    director.pushScene(witness("B"));
    EXPECT_THAT(news(2), ElementsAre("A leaving", "A exit", "B enter", "B entered"));
    director.popScene();
    EXPECT_THAT(news(1), ElementsAre("B leaving", "B exit", "A enter", "A entered", "B cleanup", "timer"));
    EXPECT_FALSE(director.hasEnded());
    director.popScene();
    EXPECT_THAT(news(), ElementsAre("A leaving", "A exit", "A cleanup"));
    EXPECT_TRUE(director.hasEnded());
}

/// From a red scene to a blue one in one second.
struct Transitions : OnStage {
    // Puts a red scene on and asks for a one-second change to a blue one. The step lets the change
    // begin, and the picture must still be red all over, as a transition starts from the old scene
    // alone.
    template <typename Kind>
    void start() {
        add(std::make_shared<ColorLayer>(kRed));
        const auto next = std::make_shared<SceneNode>();
        next->addChild(std::make_shared<ColorLayer>(kBlue));
        director.replaceScene(std::make_shared<Kind>(1, next));
        director.step({});
        EXPECT_THAT(player.shot().pixels(), testing::Each(kRed));
    }

    // Shared ending of these tests: one more second is past the end of any transition here, and
    // then nothing of the old scene may be left.
    void TearDown() override {
        player.wait(1);
        EXPECT_THAT(player.shot().pixels(), testing::Each(kBlue));
    }
};

TEST_F(Transitions, FadeGoesThroughBlack) {
    start<TransitionFade>();
    // The samples fall at 0.25, 0.5 and 0.75 s: red half gone, nothing, blue half there.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}}) {
        player.wait(0.25);
        EXPECT_THAT(seen(300, 300), Looks(expected));
    }
}

TEST_F(Transitions, TheRadialWipeSweepsCounterClockwise) {
    start<TransitionProgressRadialCCW>();
    player.wait(0.25);
    // The hand starts at the top. After a quarter turn to the left it has passed the top left
    // corner but not the bottom left. After three quarters it has passed the bottom right and the
    // top right is still to come.
    EXPECT_EQ(seen(2, 957), kBlue);
    EXPECT_EQ(seen(2, 2), kRed);
    player.wait(0.5);
    EXPECT_EQ(seen(637, 2), kBlue);
    EXPECT_EQ(seen(637, 957), kRed);
}

TEST_F(Transitions, TilesGoFromBottomLeftToTopRight) {
    start<TransitionFadeTR>();
    player.wait(0.5);
    EXPECT_EQ(seen(20, 20), kBlue);
    EXPECT_EQ(seen(620, 940), kRed);
    // This point and the next lie close together near the middle, where the wave is at half time:
    // one inside a tile, the other where tiles meet.
    EXPECT_THAT(seen(346, 506).r, testing::AllOf(testing::Gt(60), testing::Lt(200))) << "a tile half faded";
    EXPECT_EQ(seen(320, 480), kBlue) << "the gap between tiles";
}

TEST_F(Transitions, ThePageTurnsLeftAndShowsItsBack) {
    start<TransitionPageTurn>();
    player.wait(0.45);
    const Bitmap frame = player.shot();
    EXPECT_EQ(pixel(frame, 10, 900), kRed);
    EXPECT_EQ(pixel(frame, 630, 10), kBlue);
    // Red and blue have no green in them, so a pixel with much green can only belong to the back
    // of the page.
    const auto isPaper = [](Color color) { return color.g > 180; };
    EXPECT_GT(std::ranges::count_if(frame.pixels(), isPaper), 10'000);
}

}  // namespace
