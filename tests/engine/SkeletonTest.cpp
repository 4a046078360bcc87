/*
 * Plays a two-bone figure and checks where its bones, pictures and slot nodes end up, how
 * animation time runs, how skins change, and that a faulty file yields null. The figure's JSON is
 * a constant, and the fixture writes it to the test folder next to an atlas painted in plain
 * colours, so a pixel's colour tells which picture covers it. Most figures stand at (300, 400),
 * which has to be added when boxes in the figure's own space are compared with points on the
 * screen.
 */
#include <fmt/core.h>

#include "engine/skeleton/SkeletonNode.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;

/// A red arm of 100 × 20 that points right from the origin, and a green hand of 20 × 20 about its end.
const std::string kFigure = R"({
    "bones": [{"name": "arm", "position": [0, 0]}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
    "slots": [{"name": "arm", "bone": "arm"}, {"name": "hand", "bone": "hand"}],
    "skins": {"default": {"arm": {"frame": "long", "position": [0, -10]},
                          "hand": {"frame": "bare", "position": [-10, -10]}},
              "winter": {"hand": {"frame": "glove", "position": [-10, -10]}}},
    "animations": [
        {"name": "raise", "seconds": 2, "tracks": [
            {"bone": "arm", "channel": "turn", "period": 2, "steady": true, "keys": [[0, 0], [2, -180]]}]},
        {"name": "reach", "seconds": 6, "tracks": [
            {"bone": "hand", "channel": "x", "period": 3, "lag": 1, "keys": [[0, 0], [1.5, 40], [3, 0]]},
            {"bone": "arm", "channel": "opacity", "period": 6, "keys": [[0, 0.5]]}]}]})";

struct Skeleton : OnStage {
    // Paints one strip and cuts it into three frames: x 0 to 99 in the given colour is "long", 100
    // to 119 in green is "bare", 120 to 139 in blue is "glove". The name goes into both files, so
    // atlases of different names can be used side by side.
    std::string atlas(const std::string& name, Color arm) {
        const auto colour = [&](int x, int) { return x < 100 ? arm : x < 120 ? kGreen : kBlue; };
        painted(140, 20, colour).save(folder / (name + ".png"));
        const auto frame = [](const char* key, int x, int width) {
            return fmt::format(
                "<key>{}</key><array><real>{}</real><real>0</real><real>{}</real>"
                "<real>20</real></array>",
                key, x, width);
        };
        return folder.write(
            name + ".atlas",
            fmt::format("<plist><dict><key>texture</key><string>{}</string><key>frames</key><dict>{}</dict>"
                        "</dict></plist>",
                        (folder / (name + ".png")).string(),
                        frame("long", 0, 100) + frame("bare", 100, 20) + frame("glove", 120, 20)));
    }

    // The figure is returned off the stage, since one test needs it to wait there. The scale is
    // handed to create and so is separate from the node's own scale.
    std::shared_ptr<SkeletonNode> make(float scale = 1) {
        auto figure = SkeletonNode::create(folder.write("figure.json", kFigure), atlas("red", kRed), scale);
        figure->setPosition({300, 400});
        return figure;
    }

    // In the figure's own space: (100, 0) at rest with a scale of 1.
    static Vec2 hand(const std::shared_ptr<SkeletonNode>& figure) {
        return figure->getSlotBox("hand").centre();
    }
};

TEST_F(Skeleton, BonesCarryTheirChildrenPicturesBoxesAndSlotNodes) {
    const auto figure = add(make(2));
    // At a scale of 2 the arm covers x 0 to 200 and the hand 180 to 220, both 20 up and down.
    EXPECT_EQ(figure->getSkeletonBox(), (Rect{0, -20, 220, 40}));
    EXPECT_EQ(figure->getNodeForSlot("hand"), nullptr);
    figure->createNodeForSlot("hand", 5)->addChild(block(kWhite, {10, -5, 30, 10}));

    figure->setAnimation("raise");
    // Half of the 2 s gives -90 degrees, and negative turns go counter-clockwise, so the arm
    // points straight up.
    player.wait(1);
    EXPECT_THAT(figure->getSkeletonBox().high(), IsAt(20, 220));
    // The hand's bone is now 200 above the figure's 400, and the point 10 further out lands on
    // 610. The slot node turns with its bone but is not enlarged by the figure's scale.
    EXPECT_THAT(figure->getNodeForSlot("hand")->convertToWorldSpace({10, 0}), IsAt(300, 610));
    EXPECT_EQ(seen(300, 500), kRed);
    EXPECT_EQ(seen(300, 590), kGreen);
    EXPECT_EQ(seen(300, 615), kWhite);
    EXPECT_EQ(seen(400, 400), kBlack);
}

TEST_F(Skeleton, TimeWaitsOffStageFollowsItsScaleAndLoopsOrEnds) {
    const auto figure = make();
    figure->setAnimation("raise");
    // These 0.7 s must not count, as the figure is not on the stage yet.
    player.wait(0.7);
    add(figure);
    player.wait(0.5);
    figure->setTimeScale(0.5F);
    // 0.5 s at full speed and 1 s at half speed make one second of animation, so the arm is
    // upright. The 4 s that follow are worth 2, one whole loop, and end in the same pose.
    player.wait(1);
    EXPECT_THAT(hand(figure), IsAt(0, 100));
    player.wait(4);
    EXPECT_THAT(hand(figure), IsAt(0, 100));

    figure->setAnimation("raise", false);
    // The first pose applies at once, before a frame has passed.
    EXPECT_THAT(hand(figure), IsAt(100, 0));
    // Worth 2.5 s at half speed, beyond the animation's 2. Without looping it stops in its last
    // pose and leaves no action running.
    player.wait(5);
    EXPECT_THAT(hand(figure), IsAt(-100, 0));
    EXPECT_EQ(figure->getNumberOfRunningActions(), 0U);
}

TEST_F(Skeleton, TracksEaseLagAndRepeatWithinTheirAnimation) {
    const auto figure = add(make());
    figure->playMovement(1);
    // With a lag of 1 and a period of 3, the start reads the track at second 2, a third of the way
    // back from 40 to 0. A straight line would give 27 there, easing gives 30. From the seventh
    // value on the track repeats, inside an animation of 6 s.
    for (const int x : {130, 110, 100, 110, 130, 140, 130, 110}) {
        EXPECT_THAT(hand(figure), IsAt(x, 0));
        player.wait(0.5);
    }
    // Just the arm has an opacity track, and the hand, its child bone, is dimmed with it.
    EXPECT_THAT(seen(405, 400), Looks(Color{0, 128, 0}));
}

TEST_F(Skeleton, SkinsDressSlotsAndUnknownNamesChangeNothing) {
    const auto figure = add(make());
    // Reads the JSON that make has just written, with another atlas. The first figure must go on
    // showing its own red arm.
    const auto other = SkeletonNode::create(folder / "figure.json", atlas("white", kWhite));
    // The first point lies on the arm, the second on the part of the hand that reaches beyond the
    // arm's end at 400.
    const auto look = [&] { return std::pair(seen(350, 400), seen(405, 400)); };

    figure->clearAttachment("arm");
    figure->changeSkinForSlot("winter", "hand");
    EXPECT_EQ(look(), std::pair(kBlack, kBlue));
    EXPECT_TRUE(figure->getSlotBox("arm").isEmpty());
    EXPECT_EQ(figure->getSkeletonBox(), (Rect{90, -10, 20, 20}));
    // "winter" has nothing for the arm, so that slot falls back on the default skin, which also
    // brings back the cleared picture.
    figure->setSkin("winter");
    EXPECT_EQ(look(), std::pair(kRed, kBlue));

    const std::string log = logOf([&] {
        figure->setSkin("summer");
        figure->changeSkinForSlot("default", "foot");
        figure->clearAttachment("foot");
        figure->setAnimation("dance");
        // The figure has two animations, numbered 0 and 1, so 2 is unknown. Each of the six calls
        // here must log one line and leave the look as it was.
        figure->playMovement(2);
        EXPECT_EQ(figure->createNodeForSlot("foot", 0), nullptr);
    });
    EXPECT_EQ(std::ranges::count(log, '\n'), 6);
    EXPECT_EQ(look(), std::pair(kRed, kBlue));
}

TEST_F(Skeleton, AFaultyFileIsReportedAndGivesNothing) {
    // Each pair swaps a piece of the valid JSON for a bad one, among them a cut-off end, a bone
    // that is its own parent, a frame the atlas lacks and keys that run back in time.
    const std::pair<std::string, std::string> faults[] = {
        {"}]}]}", ""},
        {R"("parent": "arm")", R"("parent": "hand")"},
        {"[100, 0]", "[100]"},
        {R"("glove")", R"("mitten")"},
        {R"("turn")", R"("twist")"},
        {R"("period": 2)", R"("period": 0)"},
        {"[[0, 0.5]]", "[]"},
        {"[2, -180]", "[-2, -180]"},
    };
    const std::string frames = atlas("red", kRed);
    for (int number = 0; const auto& [good, bad] : faults) {
        const std::string file =
            folder.write(std::to_string(++number) + ".json",
                         std::string(kFigure).replace(kFigure.rfind(good), good.size(), bad));
        EXPECT_EQ(SkeletonNode::create(file, frames), nullptr) << good;
        EXPECT_TRUE(director.files().missing().contains(file)) << good;
    }
    // Here the figure is valid and the atlas is absent, which has to give null as well.
    EXPECT_EQ(SkeletonNode::create(folder.write("figure.json", kFigure), "none.atlas"), nullptr);
}

TEST_F(Skeleton, TheBakedLoadingAnimationMovesAndClosesItsLoop) {
    const auto flower = SkeletonNode::create("lib/loadings/QEX/loading/loading.json",
                                             "lib/loadings/QEX/loading/loading0.plist");
    ASSERT_TRUE(flower);
    add(flower)->playMovement(0);
    const Vec2 start = flower->getSlotBox("butterfly").centre();
    player.wait(1);
    EXPECT_GT(glm::distance(flower->getSlotBox("butterfly").centre(), start), 50);
    // Brings the time to one frame short of 4 s, where the butterfly must be back near its start
    // for the loop to close without a jump.
    player.wait(3 - 1 / 60.0);
    EXPECT_LT(glm::distance(flower->getSlotBox("butterfly").centre(), start), 10);
}

}  // namespace
