/*
 * Drives a count from a repeating scheduler timer and reports its stages through three replaceable
 * callbacks. openCounter starts the timer, each firing calls tick, and the firing after the last
 * counted tick closes the counter. The timer handle doubles as the sign that a count is running,
 * so it must be cleared before a new timer can start.
 */
#include "extras/score/Counter.h"

#include "base/layers/SpriteLayer.h"

namespace extras::score {
using namespace base;
namespace {

// Calls a copy, so that a callback may replace itself through the counter's setters while it runs.
// An empty one is skipped.
void call(const Counter::Callback& callback, Counter& counter) {
    if (auto copy = callback) copy(counter);
}

/// The pictures and voices of the demonstration, one for each tick.
constexpr std::array kCountdown{
    std::pair{"image/samples/counter/3.png", "sfx/counter/3.mp3"},
    std::pair{"image/samples/counter/2.png", "sfx/counter/2.mp3"},
    std::pair{"image/samples/counter/1.png", "sfx/counter/1.mp3"},
    std::pair{"image/samples/counter/go.png", "sfx/counter/go.mp3"},
};

void showCountdownPicture(Counter& counter) {
    const int count = counter.curTimeCount;
    if (count < 0 || count >= static_cast<int>(kCountdown.size())) return;
    const auto [image, sound] = kCountdown[static_cast<size_t>(count)];
    // Tags are the count plus 1, so a second run finds the pictures of the first and uses them
    // again.
    auto picture = counter.getChildByTag(count + 1);
    if (!picture) {
        picture = SpriteLayer::create(image);
        picture->setPosition(counter.convertToNodeSpace(G::canvasCenter()));
        counter.addChild(picture, 100, count + 1);
    }
    picture->setVisible(true);
    audio().playEffect(sound);
    // The growth takes 0.8 seconds, within the demonstration's one-second tick. The scaling of no
    // duration then restores the size for the next use.
    picture->runAction(actions::sequence({
        actions::scaleTo(0.4, G::iOSValue2(1.2F, 1.5F)),
        actions::scaleTo(0.4, G::iOSValue2(2.0F, 3.0F)),
        actions::scaleTo(0, 1.0F),
        actions::hide(),
    }));
}

}  // namespace

// Options left at 0 are refused by the setters, which keeps the defaults of 30 ticks and 1 second.
Counter::Counter(const Options& options)
    : tickBeforeCallback([](Counter&) { cclog("********************** call tickBeforeCallback"); }),
      tickCallback([](Counter& counter) {
          cclog("********************** call tickCallback, curTimeCount = %d", counter.curTimeCount);
      }),
      tickOverCallback([](Counter&) { cclog("********************** call tickOverCallback"); }) {
    setTimeCount(options.timeCount);
    setTickStep(options.tickStep);
}

void Counter::setTimeCount(int count) {
    if (count > 0) timeCount = count;
}

void Counter::setTickStep(double seconds) {
    if (seconds > 0) tickStep = seconds;
}

// On a running counter this starts the count again from 0 but keeps the present timer, and with it
// the pace it was scheduled at.
void Counter::openCounter() {
    curTimeCount = 0;
    call(tickBeforeCallback, *this);
    if (theCounterName) return;
    // shared_from_this needs a counter owned by a shared pointer, as create makes it. The timer
    // holds it weakly and so does not prolong its life.
    std::weak_ptr<Counter> weak = std::static_pointer_cast<Counter>(shared_from_this());
    theCounterName = Director::get().scheduler().schedule(tickStep, [weak] {
        if (auto counter = weak.lock()) counter->tick();
    });
}

// The count goes up after the callback, which therefore sees it from 0. With timeCount 4 the
// callback gets 0, 1, 2 and 3, and the fifth firing ends the count.
void Counter::tick() {
    if (curTimeCount < timeCount) {
        call(tickCallback, *this);
        ++curTimeCount;
    } else {
        closeCounter();
    }
}

// The timer is cleared before the callback, so that a callback which calls openCounter gets a new
// timer. Closing early calls it too.
void Counter::closeCounter() {
    theCounterName.reset();
    call(tickOverCallback, *this);
}

std::shared_ptr<Counter> Counter::test() {
    auto counter = create({.timeCount = 4, .tickStep = 1});
    counter->setTickCallback(showCountdownPicture);
    counter->openCounter();
    return counter;
}

}  // namespace extras::score
