/*
 * Tests a strip of items that runs from left to right inside a scroll view. Items go into a
 * container that grows with them, and once it is wider than the strip, a drag scrolls it. Taps
 * reach an item's callback only if the finger hardly moved. The strip is 300 by 100 with a gap of
 * 10, and the expected places follow from these numbers.
 */
#include "extras/strip/LayerSidebarSec.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using extras::LayerSidebarSec;

struct Strip : InGame {
    Strip() { add(strip, {320, 100}, 40); }

    std::shared_ptr<Layer> item(int tag) const { return strip->container->getChildByTag<Layer>(tag); }

    std::shared_ptr<LayerSidebarSec> strip =
        LayerSidebarSec::create({300, 100}, {.centerXOffset = 5, .buttonYPadding = 10});
    Words clicked;
};

TEST_F(Strip, LaysItemsLeftToRightAndFitsThemWhenAsked) {
    strip->addSubLayer(SpriteLayer::create(plain(60, 40)), 1, {});
    // Fitting applies to items added from here on; the first keeps its size.
    strip->adapterItemSize = true;
    strip->addSubLayer(SpriteLayer::create(plain(60, 162)), 2, {});
    strip->addSubLayer(SpriteLayer::create(plain(150, 40)), 3, {});
    EXPECT_THAT(item(1)->getPosition(), IsAt(30, 55));
    EXPECT_FLOAT_EQ(item(2)->getScale().x, 0.5F);
    // The second item starts at 60 + 10 = 70 and takes up 100, so its centre is at 120. The third
    // starts at 180. With a gap after the last one too, the total is 60 + 100 + 150 + 3 * 10 =
    // 340. Across the strip, 50 + 5 gives 55.
    EXPECT_THAT(item(2)->getPosition(), IsAt(70 + 50, 55));
    EXPECT_THAT(item(3)->getPosition(), IsAt(180 + 75, 55));
    EXPECT_FLOAT_EQ(strip->totalItemHeight, 340);
    EXPECT_EQ(strip->container->getContentSize(), Size(340, 100));
    EXPECT_EQ(strip->totalItems, 3);

    strip->clear();
    EXPECT_EQ(strip->totalItems, 0);
    // An empty container falls back to the strip's own size, not to zero.
    EXPECT_EQ(strip->container->getContentSize(), Size(300, 100));
}

TEST_F(Strip, AClickGrowsTheItemAndShrinksThePreviousOne) {
    const std::string image = folder / "item.png";
    engine::Bitmap(80, 80, kRed).save(image);
    for (int tag = 1; tag <= 3; ++tag) {
        strip->addItem(image, tag,
                       [&](Layer& tapped, Vec2) { clicked.push_back(std::to_string(tapped.getTag())); });
    }
    tap(item(1));
    // A second tap on the same item calls back again but does not grow it further: the scale stays
    // 1.1.
    tap(item(1));
    EXPECT_FLOAT_EQ(item(1)->getScale().x, 1.1F);
    tap(item(2));
    EXPECT_FLOAT_EQ(item(1)->getScale().x, 1);
    EXPECT_FLOAT_EQ(item(2)->getScale().x, 1.1F);
    EXPECT_THAT(clicked, ElementsAre("1", "1", "2"));
    EXPECT_THAT(heard(), testing::Contains(config_sound_effects().common_right_side_icon_click));
}

TEST_F(Strip, ADragAlongScrollsAndOneAcrossDoesNotClick) {
    for (int tag = 1; tag <= 6; ++tag) {
        auto picture = SpriteLayer::create(plain(90, 60));
        strip->addSubLayer(picture, tag,
                           [&](Layer& tapped, Vec2) { clicked.push_back(std::to_string(tapped.getTag())); });
    }
    const Vec2 start = item(1)->getWorldBox().centre();
    drag(0.3, {start, start + Vec2(-60, 0)});
    EXPECT_LT(strip->scrollView->getContentOffset().x, -30);
    EXPECT_THAT(clicked, IsEmpty());

    // An item that holds the touch itself counts how far it went up and down.
    const Vec2 second = item(2)->getWorldBox().centre();
    strip->container->sendTouch(engine::TouchPhase::Began, second);
    strip->container->sendTouch(engine::TouchPhase::Moved, second + Vec2(0, 15));
    // Up 15 and back makes 30 of travel although the finger ends where it began, and that is too
    // far for a click. The 15 of the next touch still counts as one.
    strip->container->sendTouch(engine::TouchPhase::Moved, second);
    strip->container->sendTouch(engine::TouchPhase::Ended, second);
    EXPECT_THAT(clicked, IsEmpty());
    strip->container->sendTouch(engine::TouchPhase::Began, second);
    strip->container->sendTouch(engine::TouchPhase::Moved, second + Vec2(0, 15));
    strip->container->sendTouch(engine::TouchPhase::Ended, second + Vec2(0, 15));
    EXPECT_THAT(clicked, ElementsAre("2"));
}

TEST_F(Strip, ItsScanShowsTheFarEndAndTakesNoTouchUntilItIsBack) {
    for (int tag = 1; tag <= 6; ++tag) strip->addSubLayer(SpriteLayer::create(plain(90, 60)), tag, {});
    strip->scanThroughAnimate(0.5, 0.5);
    // Six items of 90 with their gaps make 600, so the far end shows at -300. The scan jumps there
    // at once, and touches come back after both times have passed, at 1.0 s.
    EXPECT_FLOAT_EQ(strip->scrollView->getContentOffset().x, 300 - 600);
    EXPECT_FALSE(strip->isTouchEnabled);
    wait(0.95);
    EXPECT_FALSE(strip->isTouchEnabled);
    wait(0.1);
    EXPECT_TRUE(strip->isTouchEnabled);
    EXPECT_FLOAT_EQ(strip->scrollView->getContentOffset().x, 0);

    strip->clear();
    // Without items the container is as wide as the strip, so the far end is also the start and
    // the offset stays 0.
    strip->scanThroughAnimate(0.2, 0.2);
    EXPECT_FLOAT_EQ(strip->scrollView->getContentOffset().x, 0);
}

}  // namespace
