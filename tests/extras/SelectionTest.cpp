/*
 * Plays the selection screens as a child would, by pressing nodes found by their tags, and checks
 * the picture, the sound, the chosen model and the scene that follows. The classic plates, the
 * ring, the grid and the carousel each have their own way to choose and to leave. Chosen models
 * are read from the shared game data, while the pictures come from the same image tables that the
 * screens are compared with. The last test covers what happens when a screen is asked for by its
 * alias alone.
 */
#include <chrono>
#include <thread>

#include "catalogue/Catalogue.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;

// Only the centre counts, so a node that hangs over the edge still passes as long as its middle is
// on the canvas.
bool isOnScreen(const Rect& box) {
    const Rect screen = Rect::of(G::canvasSize());
    return screen.contains(box.centre());
}

TEST(PlateSelection, ItsButtonsChangeThePortraitOnlyAndForwardGoesToTheMap) {
    for (const Device device : {Device::IPhone4, Device::IPad}) {
        Child game({.device = device, .scene = "game/SceneSelection"}, "scene_selection");
        EXPECT_EQ(game.alias(), "scene_selection");
        const ClassicSelectionImages& art = images().selection_classic;
        game.press(game.root().getChildByTag(1));
        EXPECT_TRUE(game.sees(art.name_brand[1].image) && game.sees(images().selection.character[1].image));
        game.press(game.root().getChildByTag(3));
        EXPECT_TRUE(game.sees(art.name_brand[3].image) && game.sees(images().selection.character[3].image));
        EXPECT_FALSE(game.sees(images().selection.character[1].image));
        EXPECT_TRUE(isOnScreen(game.root().getChildByTag(130)->getWorldBox()));
        // The short wait leaves the loading scene still up, so its alias can be read before the
        // map replaces it.
        game.press(game.root().getChildByTag(130), 0.1);
        EXPECT_EQ(game.alias(), "scene_loading");
        game.waitFor(scene_map);
        // Plate 3 was pressed last, yet the model is still 1.
        EXPECT_EQ(getGameDatasInstance().getModelID1(), 1) << "the plates choose nobody";
    }
}

// The four figures stand on a circle and are compared by the low corners of their boxes, in their
// parent's coordinates.
struct Ring : testing::Test, Child {
    Ring() : Child({.device = Device::IPhone5, .scene = "game/scene_selection"}, "scene_selection") {}
    Vec2 corner(int tag) const {
        const auto figure = root().getChildByTag(tag);
        return figure->getBoundingBox().low();
    }
    std::string plate() const {
        return root().getChildByTag<base::SpriteLayer>(320)->getSprite()->getTexture()->path();
    }
};

TEST_F(Ring, TurnsAQuarterAClickAndComesRoundAgain) {
    EXPECT_EQ(alias(), "scene_selection");
    const std::array<Vec2, 4> start{corner(1), corner(2), corner(3), corner(4)};
    // Figures 1 and 3 face each other: their corners have 100, 150 as midpoint and lie about 100
    // away from it, one degree off the vertical.
    EXPECT_THAT(start[0], IsAt(101.75F, 50.02F));
    EXPECT_THAT(start[2], IsAt(98.25F, 249.98F));
    press(root().getChildByTag(31), 1.5);
    EXPECT_EQ(plate(), images().selection_ring.brand[6].image);
    press(root().getChildByTag(30), 1.5);
    // The first press of 30 undid the press of 31, so these four make one whole turn. The plates
    // run from 3 to 6 and wrap: back from 3 gives 6, and four steps on give 3 again.
    for (int turn = 0; turn < 4; ++turn) press(root().getChildByTag(30), 1.5);
    EXPECT_EQ(plate(), images().selection_ring.brand[3].image);
    for (int tag = 1; tag <= 4; ++tag) {
        // Half a unit is allowed for the rounding that several turns may gather.
        EXPECT_NEAR(corner(tag).x, start.at(static_cast<size_t>(tag - 1)).x, 0.5F);
        EXPECT_NEAR(corner(tag).y, start.at(static_cast<size_t>(tag - 1)).y, 0.5F);
    }
}

TEST_F(Ring, ThePlateChoosesAndThenNothingElseIsTouched) {
    press(root().getChildByTag(30), 1.5);
    tap(root().getChildByTag(320));
    wait(0.3);
    EXPECT_TRUE(hears("sfx/home/01_Amara.mp3"));
    // After the choice the arrow must be dead: the plate stays at 4, where the single turn left
    // it.
    tap(root().getChildByTag(30));
    wait(0.5);
    EXPECT_EQ(plate(), images().selection_ring.brand[4].image);
    waitFor(scene_map);
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

TEST(GridSelection, EachCameoShowsItsGirlAndTheMapButtonLeaves) {
    Child game({.device = Device::IPad, .scene = "game/scene_selection2"}, "scene_selection");
    const GridSelectionImages& art = images().selection_grid;
    EXPECT_TRUE(game.sees(art.girls[1][2].image));
    // The same cameo is pressed twice, so the second press meets a girl who is already shown. The
    // middle tag of each group of three is 3 * girl - 1, which is 8 for girl 3.
    for (const int girl : {3, 3}) {
        game.press(game.root().getChildByTag(3 * girl - 1));
        EXPECT_TRUE(game.hears("sfx/home/Mei.mp3"));
    }
    EXPECT_TRUE(game.sees(art.girls[3][2].image) && !game.sees(art.girls[1][2].image));
    for (int girl = 1; girl <= 4; ++girl)
        EXPECT_TRUE(isOnScreen(game.root().getChildByTag(3 * girl - 1)->getWorldBox())) << girl;
    game.press(game.root().getChildByTag(13), 0.1);
    game.waitFor(scene_map);
}

// The screen seeds its snow from the clock, as a start does, and a run that was given a seed keeps it.
TEST(GridSelection, TwoRunsWithOneSeedSnowAlikeASecondApart) {
    const auto snowfall = [] {
        Child game({.device = Device::IPad, .scene = "game/scene_selection2", .seed = 5}, "scene_selection");
        game.wait(1);
        return game.player.shot();
    };
    const engine::Bitmap first = snowfall();
    // Real time has to pass here, and more than a second of it, so that a seed read from a clock
    // in whole seconds would differ between the runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(std::ranges::equal(first.pixels(), snowfall().pixels()));
}

struct Carousel : OnEachDevice {
    Carousel() : OnEachDevice("game/scene_selection3", scene_selection_One) {}
    std::shared_ptr<Node> girl(int id) const { return root().getChildByTag(20 + id); }
    /// The girl who stands in the middle of the row.
    int centred() const {
        // The middle girl is the one drawn largest. Zero stands for none yet, and on equal scales
        // the lower id stays.
        int best = 0;
        for (int id = 1; id <= 4; ++id)
            if (!best || girl(id)->getScale().x > girl(best)->getScale().x) best = id;
        return best;
    }
};
PLAY_ON_EACH_DEVICE(Carousel);

// The results fit a row in the order 2, 1, 3, 4 that opens on 1. One press of 26 reaches the end
// at 2, and of the four presses of 27 three lead to 4 and the last finds no further girl.
TEST_P(Carousel, TheArrowsSlideTheRowToItsEndsAndEveryStepChooses) {
    EXPECT_EQ(alias(), scene_selection_One);
    press(root().getChildByTag(26), 1);
    EXPECT_EQ(centred(), 2);
    EXPECT_EQ(getGameDatasInstance().getModelID1(), 2);
    // Forgets the sounds so far, so the voice checked below belongs to the second press, which
    // cannot move the row but still chooses.
    heard();
    press(root().getChildByTag(26), 1);
    EXPECT_TRUE(hears(sounds().tblCharacter[2]));
    EXPECT_EQ(centred(), 2);
    for (int click = 0; click < 4; ++click) press(root().getChildByTag(27), 1);
    EXPECT_EQ(centred(), 4);
    EXPECT_TRUE(isOnScreen(girl(4)->getWorldBox()));
    for (const int tag : {25, 26, 27, 28, 101, 102})
        EXPECT_TRUE(isOnScreen(root().getChildByTag(tag)->getWorldBox())) << tag;
}

TEST_P(Carousel, ASwipeOnTheMiddleGirlStepsAndTheForwardButtonLeaves) {
    press(root().getChildByTag(27), 1);
    const Vec2 middle = girl(3)->getWorldBox().centre();
    drag(0.3, {middle, middle + Vec2(120, 0)});
    wait(0.8);
    EXPECT_EQ(centred(), 1);
    // The finger goes out 120 and ends 3 from its start. The swipe is judged by where it ends, not
    // by how far it went.
    drag(0.3, {middle, middle + Vec2(120, 0), middle + Vec2(3, 0)});
    wait(0.8);
    EXPECT_EQ(centred(), 1) << "a swipe that comes back does nothing";
    press(root().getChildByTag(28), 0.1);
    wait(1.7);
    waitFor(scene_map);
    EXPECT_EQ(getGameDatasInstance().getModelID1(), 1);
}

}  // namespace

namespace {

TEST(OlderSelection, ItsAliasLoadsEveryModuleThatPublishesItAndTheLastOneWins) {
    Child game({.device = support::Device::IPhone4, .scene = "scene_selection"});
    // The alias leads to a scene without a registered class. Starting the game with it works,
    // whereas switchWithScene is refused with an error.
    EXPECT_FALSE(base::scenes().hasClass("scene_selection")) << "the grid, which offers only a ready scene";
    EXPECT_TRUE(game.sees(images().selection_grid.light[1].image));
    EXPECT_THAT(support::errorOf([] { game_app().switchWithScene("scene_selection"); }),
                HasSubstr("offers only create"));
}

}  // namespace
