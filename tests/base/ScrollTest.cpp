/*
 * Drives a paged scroll view that holds two clickable items, and checks who gets a drag: the view,
 * which follows it along and turns pages, or the item, which is taken out by a drag across. Clicks
 * and page turns go into one log, so a test also sees what should not have happened. Offsets are
 * those of the content, negative when it is moved left.
 */
#include "base/layers/ScrollLayer.h"
#include "base/layers/ToolLayer.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;

/// Three pages of 640 × 300 at the bottom of the screen, with a tool at (200, 100) and a jar at (450, 100).
struct Scroll : InGame {
    Scroll() {
        scroll->setContentSize({640, 300});
        scroll->pages = 3;
        scroll->setupScroll();
        scroll->onPagingDone = [this](ScrollLayer*, int page, int from) {
            log.push_back(fmt::format("{} to {}", from, page));
        };
        for (const auto& [item, x] : {std::pair{tool, 200}, {jar, 450}}) {
            item->setPosition({x, 100});
            item->clickHandler = [this](ButtonLayer& self) {
                log.emplace_back(&self == jar.get() ? "jar" : "tool");
            };
            scroll->container->addResponder(item, 1, 1);
        }
    }

    // Steps are measured from the first point, not from each other. The wait lets a page turn or
    // spring-back finish before the log is read.
    Words touch(Vec2 from, const std::vector<Vec2>& steps) {
        log.clear();
        down(from);
        for (const Vec2 step : steps) move(from + step);
        up(from + (steps.empty() ? Vec2(0) : steps.back()));
        wait(0.2);
        return log;
    }

    Vec2 offset() const { return scroll->scrollView->getContentOffset(); }

    std::shared_ptr<ScrollLayer> scroll = add(ScrollLayer::create(), {320, 150});
    std::shared_ptr<ToolLayer> tool = ToolLayer::create(plain(100, 100));
    std::shared_ptr<ToolLayer> jar = ToolLayer::create(plain(100, 100), {.canPickUp = false});
    Words log;
};

TEST_F(Scroll, ADragAcrossTakesTheToolOutAndItSpringsBack) {
    down({200, 100});
    EXPECT_LT(seen(200, 100).r, 200);
    move({190, 105});
    EXPECT_THAT(offset(), IsAt(-10, 0));
    move({190, 130});
    wait(0.2);
    EXPECT_THAT(offset(), IsAt(0, 0));
    move({500, 700});
    // The view had scrolled 10 to the left before it let go of the tool, and the tool keeps that
    // distance from the finger.
    EXPECT_THAT(tool->getWorldBox().centre(), IsAt(490, 700));
    up({500, 700});
    wait(0.2);
    EXPECT_THAT(seen(200, 100), Looks(kRed));
    EXPECT_THAT(log, ElementsAre("tool")) << "no page turn, and no second click";
}

TEST_F(Scroll, HandsOverOnlyWhenTheDragIsClearlyAcross) {
    // On the tool, 30 across is enough and 29 is not, and 31 along beats 30 across. The jar can't
    // be picked up, so a drag that starts on it fails, but one from (450, 20) starts below its box
    // and moves onto it, and that counts.
    const struct {
        Vec2 from, by;
        bool handsOver;
    } cases[] = {
        {{200, 100}, {10, 30}, true},   {{200, 100}, {10, 29}, false}, {{200, 100}, {31, 30}, false},
        {{200, 100}, {85, 100}, false}, {{450, 100}, {0, 60}, false},  {{450, 20}, {0, 60}, true},
        {{330, 100}, {0, 60}, false},
    };
    for (const auto& [from, by, handsOver] : cases) {
        down(from);
        move(from + by);
        EXPECT_EQ(scroll->hasContainerItemTouched(), handsOver)
            << from.x << ", " << from.y << " by " << by.x << ", " << by.y;
        up(from + by);
        wait(0.2);
    }
}

TEST_F(Scroll, AShortTouchClicksAndSummedTravelDoesNot) {
    EXPECT_THAT(touch({450, 100}, {{4, 0}}), ElementsAre("jar"));
    EXPECT_THAT(touch({200, 100}, {{10, 0}, {0, 0}}), ElementsAre("tool"));
    // Travel adds up over the moves. Above, 10 out and 10 back make 20 and still click; here 13
    // out and 12 back make 25 and don't, though the finger ends 1 from its start.
    EXPECT_THAT(touch({450, 100}, {{13, 0}, {1, 0}}), IsEmpty());
    EXPECT_THAT(seen(450, 100), Looks(kRed));
}

TEST_F(Scroll, AnEighthOfAPageTurnsItAndTheEndsSpringBack) {
    const SoundEffects& sfx = config_sound_effects();
    // An eighth of 640 is 80, so 79 springs back. The drags start at y 250, above both items,
    // which end at 150.
    EXPECT_THAT(touch({330, 250}, {{-79, 0}}), IsEmpty());
    EXPECT_THAT(touch({330, 250}, {{-80, 0}}), ElementsAre("1 to 2"));
    EXPECT_THAT(offset(), IsAt(-640, 0));
    EXPECT_THAT(touch({330, 250}, {{200, 0}}), ElementsAre("2 to 1"));
    EXPECT_THAT(touch({330, 250}, {{200, 0}}), IsEmpty());
    // The swipe against the first page's end turned nothing, yet it sounded like the one before.
    EXPECT_THAT(heard(), ElementsAre(sfx.common_swipe_left, sfx.common_swipe_right, sfx.common_swipe_right));

    down({10, 250});
    move({480, 250});
    move({495, 250});
    EXPECT_THAT(offset(), IsAt(470, 0)) << "a move past three quarters of the view is dropped";
    up({495, 250});

    scroll->setPage(3);
    EXPECT_THAT(offset(), IsAt(-1280, 0));
    scroll->isScrollEnable = false;
    EXPECT_THAT(touch({330, 250}, {{200, 0}}), IsEmpty());
    EXPECT_THAT(offset(), IsAt(-1280, 0));
}

TEST_F(Scroll, AFreeScrollRestsAnywhereBetweenItsEnds) {
    scroll->paginated = false;
    scroll->container->setContentSize({1000, 200});
    // Each drag starts where the last one rested. Content of 1000 in a view of 640 can go to -360:
    // from -100 a drag of -300 would reach -400 and is held there, and 500 back stops at 0.
    for (const auto& [by, rest] : {std::pair{-100, -100}, {-300, -360}, {500, 0}}) {
        touch({330, 250}, {{by, 0}});
        EXPECT_THAT(offset(), IsAt(rest, 0));
    }
    scroll->direction = SCROLL_DIRECTION_VERTICAL;
    for (const int by : {-50, 50}) {
        touch({330, 250}, {{0, by}});
        // The content is 200 high in a view of 300, so its resting offset is the difference.
        EXPECT_THAT(offset(), IsAt(0, 100)) << "a short list hangs from the top";
    }
}

TEST_F(Scroll, ACancelledDragDoesNotCostTheNextTouch) {
    down({200, 100});
    move({200, 500});
    host.touch(TouchPhase::Cancelled, {200, 500});
    EXPECT_THAT(touch({450, 100}, {}), ElementsAre("jar"));
    EXPECT_THAT(tool->getPosition(), IsAt(200, 100));
}

}  // namespace
