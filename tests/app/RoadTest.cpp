/*
 * Plays whole rounds of the game through its buttons and checks what each screen shows on the way.
 * The steps build on one another: each press is followed by a wait for the next scene, so a step
 * only works from the scene where the one before it ended. Road runs the full round for each
 * device and setting, then starts a second game to see that the first left no trace in it. The
 * last two tests compare process-wide counts of live nodes and texture bytes instead of looking at
 * screens.
 */
#include "drive/Monkey.h"
#include "kit/bench/DressStrip.h"
#include "kit/state/Tags.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;

// The values double as indices into the suffixes in roadName, so a new one needs a suffix at the
// same position.
enum class Setting { Plain, HouseAdverts, Preview };

/// A child who plays the game's road from the title.
struct Walker : Child {
    explicit Walker(host::Options options) : Child(options) {}

    void pressPlay() {
        wait(5);
        press(images().home.play.image);
        waitFor(scene_selection_One);
    }
    void followArrow(int lastPage, const char* scene) {
        turnTo(lastPage);
        press(bench().getLastPage().back());
        waitFor(scene);
    }
    void dressAndGoOn(int row, int item) {
        // The strip is looked up again after the bench button is pressed, not kept from here, so
        // the second pick works on whatever strip the tree then holds.
        pickFrom(*find<DressStrip>(root()), row);
        pick(item);
        press(root().getChildByTag(DressupTag::ShowBenchButton));
        pickFrom(*find<DressStrip>(root()), 10);
        waitFor(scene_show);
    }
    /// From the title, with the second girl, into the spa.
    void toTheSpa() {
        pressPlay();
        press(images().selection.name_brand[2][2].image, 1.3);
        press(images().selection.forward[1].image);
        waitFor(scene_map);
        press(images().map.brand.spa.image);
        waitFor(scene_spa);
    }
    /// From the spa through the make-up table, and both girls dressed, to the show.
    void throughEveryActivity() {
        use(2, {G::canvasCenter()});
        followArrow(6, scene_makeup);
        turnTo(7);
        use(3, {layer(MakeupTag::Lips).getWorldBox().centre()});
        followArrow(10, scene_dress);
        dressAndGoOn(2, 3);
        press(G::menu().common.manadd.image);
        press(G::menu().common.mandress.image);
        waitFor(scene_dress_sec);
        dressAndGoOn(1, 4);
    }
    /// Through every activity to the show, and back to the title.
    void goRound() {
        toTheSpa();
        throughEveryActivity();
        confirm(MenuLayer::typeHome);
        waitFor(scene_home);
    }
};

// The fixture is test and player in one. GetParam can already be read while Walker is built, and
// std::get can pick by type because Device and Setting differ.
struct Road : testing::TestWithParam<std::tuple<Device, Setting>>, Walker {
    Road()
        : Walker({.device = std::get<Device>(GetParam()),
                  .preview = std::get<Setting>(GetParam()) == Setting::Preview,
                  .adverts = std::get<Setting>(GetParam()) == Setting::HouseAdverts ? host::Adverts::House
                                                                                    : host::Adverts::None,
                  .scene = scene_home}) {}
};

std::string roadName(const testing::TestParamInfo<Road::ParamType>& info) {
    const auto [device, setting] = info.param;
    // Preview is 2 and gives "_preview", while Plain adds nothing. A value without a suffix makes
    // at() throw.
    return nameOf({device, 0}) + std::array{"", "_adverts", "_preview"}.at(static_cast<size_t>(setting));
}

INSTANTIATE_TEST_SUITE_P(, Road,
                         testing::Combine(testing::ValuesIn(kAllDevices),
                                          testing::Values(Setting::Plain, Setting::HouseAdverts,
                                                          Setting::Preview)),
                         roadName);

TEST_P(Road, FromTheTitleToThePhotoAndIntoANewGame) {
    toTheSpa();
    EXPECT_TRUE(sees(images().spa.model[2].image));
    throughEveryActivity();
    // These are the picks made on the road: item 3 for the first girl and item 4 for the second.
    EXPECT_TRUE(sees(images().dress.dress_up_layer.dress[3].image) &&
                sees(images().dress_man.model[4].image));
    EXPECT_LT(bare(MakeupTag::Lips), 1);

    chooseFromMenu(MenuLayer::typeCamera);
    press("menu/share/save.png");
    answer(1);
    wait(0.5);
    // is_empty throws if the album folder does not exist, so this also fails when nothing was
    // saved at all.
    EXPECT_FALSE(std::filesystem::is_empty(folder / "album"));

    confirm(MenuLayer::typeHome);
    waitFor(scene_home);
    pressPlay();
    press(images().selection.forward[1].image);
    waitFor(scene_map);
    press(images().map.brand.scene2.image);
    waitFor(scene_show);
    // The second game goes from the map straight to the show without dressing anyone. Dress 1 must
    // be seen there, not the dress 3 picked in the first game.
    EXPECT_TRUE(sees(images().dress.dress_up_layer.dress[1].image) && sees(G::menu().common.manadd.image));
    EXPECT_FALSE(find<ScratchLayer>(root()));
}

// Whatever a round of the road makes, it lets go of by the time the title is back. The bench plays fifty.
TEST(Rounds, LeaveTheTitleAsTheFirstLeftIt) {
    Walker child({.device = Device::IPhone5, .adverts = host::Adverts::House, .scene = scene_home});
    const auto atTheTitle = [&] {
        child.wait(5);
        return std::pair(Node::liveCount(), engine::Texture::liveBytes());
    };
    child.goRound();
    // The baseline is taken after a full round, so whatever the first round loads once and keeps
    // does not count as growth. Rounds 2 and 3 must add nothing to it.
    const auto first = atTheTitle();
    for (int round = 2; round <= 3; ++round) child.goRound();
    EXPECT_EQ(atTheTitle(), first) << "live nodes and texture bytes";
}

TEST(Monkey, BreaksNoScreenAndLeavesNothingBehind) {
    size_t turn = 0;
    for (const char* scene :
         {scene_home, scene_selection_One, scene_map, scene_spa, scene_makeup, scene_dress, scene_dress_sec,
          scene_show, "scene_characters", "scene_selection_Sec"}) {
        // Each game lives for one turn of the loop and is destroyed before the next begins, which
        // is why both counts below can be expected to reach zero.
        Child game({.device = kAllDevices[turn++ % kAllDevices.size()],
                    .adverts = host::Adverts::House,
                    .scene = scene});
        drive::Monkey(game.player, 1).play(200);
    }
    EXPECT_EQ(Node::liveCount(), 0U);
    EXPECT_EQ(engine::Texture::liveBytes(), 0U);
}

}  // namespace
