/*
 * Checks which layer gets a touch, and that an interrupted touch leaves the dispatcher fit for the
 * next one. Pads write what they hear into a shared log, and the tests drive a finger through
 * down, move and up or a whole tap, then compare the log. The Android fixture reruns the same pads
 * where the background and the back key behave differently.
 */
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;

struct Dispatch : InGame {
    using InGame::InGame;

    /// A 100 × 40 responder about (200, 200) that notes what reaches it.
    std::shared_ptr<SpriteLayer> pad(const std::string& name, int priority = 0, int z = 0) {
        auto layer = add(SpriteLayer::create(plain(100, 40)), {200, 200}, priority, z);
        layer->touchBeganHandler = [=, this](Layer&, Vec2) { return log.push_back(name + " began"), true; };
        layer->touchMovedHandler = [=, this](Layer&, Vec2) { log.push_back(name + " moved"); };
        // The tap handler also runs when the touch has moved, so isTouchMoved has to be asked to
        // tell a tap from a drag.
        layer->tapHandler = [=, this](Layer& self) {
            log.push_back(name + (self.isTouchMoved ? " dropped" : " tapped"));
        };
        return layer;
    }

    Words tapAt(Vec2 point) {
        // Without this the answer would also hold what earlier taps left behind.
        log.clear();
        tap(point);
        return log;
    }

    Words log;
};

TEST_F(Dispatch, AsksByPriorityThenNewestThenAfterAReSortByZOrder) {
    const auto front = pad("front", 1, 9);
    const auto newest = pad("newest", 1, 1);
    pad("low", 0, 99);
    // Both have priority 1, so the later one answers although its z is 1 against 9; z 99 doesn't
    // help the pad of priority 0.
    EXPECT_THAT(tapAt({200, 200}), ElementsAre("newest began", "newest tapped"));
    EXPECT_THAT(tapAt({200, 200}), ElementsAre("front began", "front tapped"));

    front->setVisible(false);
    newest->isTouchEnabled = false;
    EXPECT_THAT(tapAt({200, 200}), ElementsAre("low began", "low tapped"));
}

TEST_F(Dispatch, TheResponderThatTakesATouchHoldsAllOfItAndGetsItsPriorityBack) {
    const auto holder = pad("a", 7);
    pad("b")->setPosition({400, 400});
    // This runs while the touch is still held. The priority saved at the start is put back
    // afterwards, so 7 returns and the 1 is lost.
    holder->touchEndedHandler = [](Layer& self, Vec2) { self.setTouchPriority(1); };

    down({200, 200});
    EXPECT_EQ(holder->getTouchPriority(), MAX_TOUCH_PRIORITY);
    // The second finger lands on b, but while a holds its touch, b hears nothing and a gets no
    // second start.
    down({400, 400});
    move({400, 400});
    host.touch(TouchPhase::Cancelled, {400, 400});
    EXPECT_THAT(log, ElementsAre("a began", "a moved", "a dropped"));
    EXPECT_EQ(holder->getTouchPriority(), 7);
}

TEST_F(Dispatch, AResponderThatDoesNotSwallowSharesTheTouch) {
    pad("under");
    const auto over = pad("over", 5);
    over->swallowTouch = false;
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(tapAt({200, 200}), testing::UnorderedElementsAre("over began", "under began",
                                                                     "over tapped", "under tapped"));
    }
}

TEST_F(Dispatch, TheHitTestFollowsItsSettings) {
    const auto layer = pad("a");
    // The pad spans 150 to 250 by 180 to 220. At 1.5 times it spans 125 to 275 by 170 to 230, so
    // (125, 170) is its very corner.
    layer->touchHitScaleX = layer->touchHitScaleY = 1.5F;
    EXPECT_TRUE(layer->touchHit({125, 170}));
    EXPECT_FALSE(layer->touchHit({124, 170}));
    layer->moveTouchOffset = {-1, 0};
    EXPECT_TRUE(layer->touchHit({124, 170}));

    // The point lies within the box, but nothing is laid out on the layer there yet, so the touch
    // goes through.
    layer->touchThroughTransparent = true;
    EXPECT_FALSE(layer->touchHit({200, 200}));
    // The child covers (200, 200) and also reaches past the layer's own edge at 274, where (350,
    // 200) counts only once extending children are allowed.
    layer->layOut({.x = 40, .touch = 0, .size = Size{200, 40}});
    EXPECT_TRUE(layer->touchHit({200, 200}));
    EXPECT_FALSE(layer->touchHit({350, 200}));
    layer->touchContainsExtendChildren = true;
    EXPECT_TRUE(layer->touchHit({350, 200}));

    layer->touchThroughTransparentStrict = true;
    // The sprite starts at x 150, so 160 falls on its red part, which is 30 wide, and 200 on a
    // transparent pixel.
    layer->setSprite(
        spriteOf(painted(100, 40, [](int x, int) { return x < 30 ? kRed : engine::kTransparent; })));
    EXPECT_TRUE(layer->touchHit({160, 200}));
    EXPECT_FALSE(layer->touchHit({200, 200}));
}

TEST_F(Dispatch, NoMishapCostsThePlayerTheNextTouch) {
    using Mishap = std::function<void(std::shared_ptr<SpriteLayer>&)>;
    const std::pair<const char*, Mishap> mishaps[] = {
        {"refused",
         [&](auto& layer) {
             const auto handler = std::exchange(layer->touchBeganHandler, [](Layer&, Vec2) { return false; });
             tap({200, 200});
             layer->touchBeganHandler = handler;
         }},
        {"switched off",
         [&](auto&) {
             down({200, 200});
             root().ignoreTouchesFor(0.1);
             up({200, 200});
             EXPECT_THAT(tapAt({200, 200}), IsEmpty());
             // The pause has to run out first, or the tap that follows each mishap would be
             // ignored as well.
             wait(0.1);
         }},
        {"destroyed",
         [&](auto& layer) {
             down({200, 200});
             // The test gives up its own pointer, so that nothing here keeps the layer alive while
             // its touch is open.
             std::exchange(layer, nullptr)->removeFromParent();
             move({210, 200});
             up({210, 200});
             layer = pad("a");
         }},
        {"unlisted",
         [&](auto& layer) {
             down({200, 200});
             root().removeFromTouchResponders(*layer);
             up({200, 200});
             root().addToTouchResponders(layer);
         }},
    };
    auto layer = pad("a");
    for (const auto& [name, happen] : mishaps) {
        happen(layer);
        EXPECT_THAT(tapAt({200, 200}), ElementsAre("a began", "a tapped")) << name;
        // A layer that still held a touch would also hear a tap far outside its box.
        EXPECT_THAT(tapAt({500, 500}), IsEmpty()) << name;
    }
}

struct DispatchOnAndroid : Dispatch {
    DispatchOnAndroid() : Dispatch({.device = Device::Android}) {}
};

TEST_F(DispatchOnAndroid, DropsTouchesInTheBackgroundAndRepairsTheOneLeftOpen) {
    pad("a");
    down({200, 200});
    host.enterBackground();
    up({200, 200});
    EXPECT_THAT(tapAt({200, 200}), IsEmpty());
    host.enterForeground();
    // The lift was lost in the background, so the old touch is ended first and only then does the
    // new one begin.
    EXPECT_THAT(tapAt({200, 200}), ElementsAre("a tapped", "a began", "a tapped"));
}

TEST_F(DispatchOnAndroid, TheBackKeyAsksBeforeItQuits) {
    // The button that stays comes first, since the other one ends the game.
    for (const size_t button : {2, 1}) {
        host.backKey();
        EXPECT_EQ(dialog(), "Are you sure you want to quit the game? Your current progress will be lost.");
        answer(button);
        EXPECT_EQ(director.hasEnded(), button == 1);
    }
}

TEST_F(Dispatch, TheBackKeyDoesNothingElsewhere) {
    host.backKey();
    EXPECT_EQ(dialog(), "");
}

}  // namespace
