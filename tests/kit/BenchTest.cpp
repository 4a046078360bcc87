/*
 * Checks the catalogue's tables and the widgets built from them: paged tool benches, the dress
 * strip, the in-and-out switch and the sidebar. The tables answer for the device of the game that
 * is running, so a game must exist before they are read. The tests act through touches and
 * simulated time, then compare positions, scroll offsets, sounds and recorded callbacks. Many
 * expected numbers depend on a page being 640 wide.
 */
#include "catalogue/MakeupBench.h"
#include "catalogue/ScreenTables.h"
#include "catalogue/SpaBench.h"
#include "kit/bench/DressStrip.h"
#include "kit/bench/NotScroll.h"
#include "kit/bench/Shelves.h"
#include "kit/bench/Sidebar.h"
#include "support/Playing.h"

namespace {
using namespace kit;
using namespace support;

TEST(Tables, HoldTheRunningDevicesValues) {
    // Each round starts a game on another device, and the tables must follow it rather than keep
    // the values of the one before.
    for (const Device device : kAllDevices) {
        const Playing game({.device = device});
        const bool isTablet = device == Device::IPad;
        EXPECT_EQ(spa_bench()._6_1_a.x, isTablet ? 311 : 249);
        EXPECT_EQ(G::home().play.x, isTablet ? 311 : 247);
        EXPECT_EQ(G::map().more.y, isTablet ? 910 : device == Device::IPhone4 ? 850 : 1020);
        EXPECT_EQ(makeup_bench()._8_1_d.image, "images/makeup/bench/page8/lipstick1/2/2.png");
        EXPECT_EQ(makeup_bench()._5_2_a.iconFormat, "images/makeup/bench/page5/P1/icon/%d.png");
        EXPECT_EQ(dress_bench()[4].iconFormat, "images/dress/bench/hairs/icon/%d.png");
        // The formats keep their `%d`; the number is filled in later.
        EXPECT_EQ(SelectionTable::withPlates().characters[2].format, "images/selection/characters/%d.png");
    }
}

struct Bench : InGame {
    std::shared_ptr<BenchLayer> place(const std::shared_ptr<BenchLayer>& bench) {
        // A reset reports its page turn without a sender, which is how the notes tell it from a
        // swipe.
        bench->onPagingDone = [this](ScrollLayer* sender, int page, int from) {
            turns.push_back(fmt::format("{} to {}{}", from, page, sender ? "" : " by reset"));
        };
        return add(bench, bench->getContentSize().centre());
    }
    static float offset(const ScrollLayer& scroll) { return scroll.scrollView->getContentOffset().x; }

    Words turns;
};

TEST_F(Bench, TheSpaAndMakeupBenchesHoldTheirToolsWithAllTheirPictures) {
    const auto counts = [](const BenchLayer& bench) {
        std::vector<size_t> tools;
        for (int page = 1; page <= bench.pages; ++page) tools.push_back(bench.getPage(page).size());
        return tools;
    };
    const auto spa = config_bench::createSpaBench();
    const auto makeup = config_bench::createMakeupBench();
    EXPECT_THAT(counts(*spa), ElementsAre(3, 3, 3, 7, 3, 4));
    EXPECT_THAT(counts(*makeup), ElementsAre(2, 6, 7, 6, 7, 7, 10, 10, 6, 3));
    EXPECT_THAT(director.files().missing(), IsEmpty());

    // Page 3 starts after two pages of 640, and the tool stands 210 into it.
    EXPECT_THAT(spa->getTool(3, 2)->getBoundingBox().low(), IsAt(2 * 640 + 210, 48));
    // A single number is the page times 100 plus the tool, so 604 is the fourth tool of page 6,
    // here also the last of all.
    EXPECT_EQ(spa->getTool(604), spa->getLastPage().back());
    EXPECT_THAT(makeup->getTool(7, 9)->getScale(), IsAt(0.996, 0.996));
    EXPECT_EQ(makeup->getTool(7, 9)->getZOrder(), 8);
    EXPECT_THAT(makeup->getTool(1003)->getBoundingBox().low(), IsAt(9 * 640 + 527.05, 70));
    EXPECT_EQ(spa_bench()._1_2_a.focus_y, 1530);
    // Page 1 has three tools and there are six pages, so neither tool exists and both calls give
    // null.
    EXPECT_FALSE(spa->getTool(1, 4) || spa->getTool(7, 1));
    EXPECT_EQ(ButtonLayer().defaultTouchSound, "");
}

TEST_F(Bench, AHeldToolLeavesNoShadowAndTheShowerRuns) {
    const auto bench = place(config_bench::createSpaBench());
    // The shadow's tag is the base plus the tool's own number, 102 for tool 2 of page 1.
    const auto shadow = bench->getTool(BenchLayer::kShadowTagBase + 102);
    drag(0.2, {bench->getTool(1, 2)->getWorldBox().centre(), {250, 600}});
    // Still hidden right after the release; it returns only once the tool has had time to get
    // back.
    EXPECT_FALSE(shadow->isVisible());
    wait(0.2);
    EXPECT_TRUE(shadow->isVisible());

    down({520, 200});
    move({520, 500});
    EXPECT_TRUE(showing(*bench, images().spa.bench.picked_shower.image));
    up({520, 500});
    EXPECT_FALSE(showing(*bench, images().spa.bench.picked_shower.image));
    // The sponge's sound is the only one heard, so picking up the shower adds none.
    EXPECT_THAT(heard(), ElementsAre(config_sound_effects().spa_p1_sponge_select));
}

TEST_F(Bench, AResetScrollsBackWhileTheScreenTakesNoTouches) {
    const auto bench = place(config_bench::createSpaBench());
    // Five swipes lead from page 1 to page 6, an offset of -5 * 640.
    for (int swipe = 0; swipe < 5; ++swipe) drag(0.3, {{400, 10}, {200, 10}});
    // Six dots are centred on 320, so the sixth, which marks the current page, stands two and a
    // half gaps to the right. A gap is a dot's width plus 30.
    EXPECT_NEAR(showing(*bench, "indicator/p2.png")->getPosition().x,
                320 + 2.5 * (showing(*bench, "indicator/p1.png")->getContentSize().width + 30), 0.01);
    wait(0.2);
    turns.clear();
    int taps = 0;
    root().tapHandler = [&](Layer&) { ++taps; };

    bench->reInitOffset();
    EXPECT_THAT(turns, ElementsAre("0 to 1 by reset"));
    wait(0.5);
    // The turn is reported at once, but half a second later the bench has not yet moved.
    EXPECT_EQ(offset(*bench), -5 * 640);
    wait(0.9);
    // The first tap is still swallowed and the one straight after it counts, which pins down the
    // moment when touches come back.
    tap({300, 600});
    EXPECT_EQ(taps, 0);
    tap({300, 600});
    EXPECT_EQ(taps, 1);
    wait(0.2);
    EXPECT_EQ(offset(*bench), 0);
    EXPECT_EQ(bench->currentPage, 1);
}

TEST_F(Bench, AShelfSetsItsItemsSideBySide) {
    for (int number = 3; number <= 7; ++number)
        engine::Bitmap(200, 50, kRed).save(folder / fmt::format("{}.png", number));
    config_bench::NumberedShelf shelf{.imageFormat = folder / "%d.png",
                                      .startNum = 3,
                                      .itemTotalCount = 5,
                                      .singlePageItemCount = 3,
                                      .imageNextStep = "dot-mini.png",
                                      .xPadding = 10};
    const auto paged = config_bench::createToolBench(shelf);
    EXPECT_THAT(paged->getTool(1, 3)->getBoundingBox().low(), IsAt(425, 120));
    EXPECT_THAT(paged->getLastToolInPage(2)->getBoundingBox().low(), IsAt(640 + 430, 130));

    // Without a count per page the shelf becomes one free row, with no pages and no dots.
    shelf.singlePageItemCount.reset();
    const auto free = place(config_bench::createToolBench(shelf));
    EXPECT_FALSE(free->paginated || free->layerIndicator);
    free->scanThroughAnimate(0.1, 0.2);
    // The scan starts at the far end: a row of 1,100 in a view of 640 gives -460. It then runs
    // back to 0.
    EXPECT_EQ(offset(*free), 640 - 1100);
    wait(0.3);
    EXPECT_EQ(offset(*free), 0);
}

TEST_F(Bench, TheDressStripReportsTapsButNotDrags) {
    const auto strip = add(config_bench::createDressBenchEx(
                               {580, 238}, DressBenchRows(3, {.benchInfo = {.image = "dot-medium.png"}})),
                           {320, 119});
    std::vector<int> tapped;
    strip->onClick = [&](Layer& item) { tapped.push_back(item.getTag()); };
    EXPECT_THAT(strip->container->getChildByTag(2)->getPosition(), IsAt(145, 85));
    tap(strip->container->getChildByTag(2));
    // The second tap falls on the item already chosen and is not reported again.
    for (int time = 0; time < 2; ++time) tap(strip->container->getChildByTag(4));
    drag(0.3, {{175, 20}, {175, 85}, {200, 85}});
    EXPECT_THAT(tapped, ElementsAre(2, 4));
}

TEST_F(Bench, NodesSwitchOutAndInWithOneCallBetween) {
    const auto first = add(Layer::create(), {0, 0});
    const auto second = add(Layer::create(), {0, 0});
    const Action in = actions::moveTo(0.2, {0, 10});
    const Action out = actions::moveTo(0.2, {0, -300});
    std::vector<float> calls;
    NotScroll::switchInOut({{first, in, out}, {second, in, out}},
                           {.backMove = -10,
                            .backMoveDuration = 0.1,
                            .actionInterCallBack = [&] { calls.push_back(first->getPosition().y); },
                            .actionDuration = 0.5});
    // Moving out takes 0.2, the pause 0.5 and moving in 0.2, so the second node has just reached
    // its 10. The back move of -10 then takes 0.1 and ends at 0.
    wait(0.9);
    EXPECT_THAT(calls, ElementsAre(-300));
    EXPECT_THAT(second->getPosition(), IsAt(0, 10));
    wait(0.1);
    EXPECT_THAT(second->getPosition(), IsAt(0, 0));
}

struct Items : InGame {
    std::shared_ptr<Layer> item(int tag, int width, int height) {
        auto made = SpriteLayer::create(plain(width, height));
        sidebar->addSubLayer(made, tag, [this](Layer& self, Vec2) { tapped.push_back(self.getTag()); });
        return made;
    }
    float offset() const { return sidebar->scrollView->getContentOffset().y; }

    std::shared_ptr<Sidebar> sidebar = add(
        config_sidebar::createSidebar({200, 320}, {.centerXOffset = 5, .buttonYPadding = 40}), {300, 360});
    std::vector<int> tapped;
};

TEST_F(Items, StackUpwardsAndATapMarksOneAndBringsItIntoView) {
    const auto low = item(1, 100, 60);
    const auto middle = item(2, 100, 80);
    // Heights and gaps add up from below: 60 + 40 + 80 + 40 and half of 100 make 270. Across, it
    // is half of 200 plus the offset of 5.
    EXPECT_THAT(item(3, 100, 100)->getPosition(), IsAt(105, 270));
    // Three items with a gap each need 360 in a view of 320, so -40 shows the top, where the
    // newest item is.
    EXPECT_EQ(offset(), -40);

    tap(middle);
    tap({305, 210});
    wait(0.1);
    EXPECT_THAT(tapped, ElementsAre(2, 1));
    EXPECT_EQ(offset(), 40);
    EXPECT_THAT(low->getScale(), IsAt(1.2, 1.2));
    EXPECT_THAT(middle->getScale(), IsAt(1, 1));
    EXPECT_THAT(heard(), testing::Each(config_sound_effects().common_right_side_icon_click));

    // A finger that travels 30 scrolls the bar, so the item beneath it gets no tap.
    drag(0.2, {{305, 380}, {305, 350}});
    EXPECT_EQ(tapped.size(), 2U);
}

TEST_F(Items, AreFittedAndCanBeClearedAndScanned) {
    item(1, 50, 500);
    sidebar->scanThroughAnimate(0.1, 0.3);
    EXPECT_EQ(offset(), 0);
    wait(0.4);
    // The item of 500 and its gap of 40 overrun the view of 320 by 220, so the scan ends at the
    // top.
    EXPECT_EQ(offset(), -220);

    sidebar->clear();
    sidebar->adapterItemSize = true;
    // The item is shrunk from 120 to 90 wide, a factor of 0.75 that also takes its height from 50
    // to 37.5. Its centre stays 5 to the right of the sidebar's, at 305.
    EXPECT_EQ(item(2, 120, 50)->getWorldBox(), (Rect{260, 423.75F, 90, 37.5F}));
}

}  // namespace
