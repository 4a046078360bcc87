// How a touch finds its way through the layers.

#include <algorithm>

#include "base/layers/Layer.h"

namespace base {
namespace {

struct TouchIntercept {
    bool isSet = false;
};

bool isRelease(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

bool discardsTouches() {
    return G::isBackground() && G::isAndroid();
}

bool isAnyHit(const Layer::Responders& responders, Vec2 point) {
    return std::ranges::any_of(responders, [&](const auto& responder) { return responder->touchHit(point); });
}

}  // namespace

void Layer::setGlobalTouchIntercepted(bool state) {
    perRun<TouchIntercept>().isSet = state;
}

void Layer::enableTouchDispatching(bool enabled) {
    setTouchHandler(enabled ? std::bind_front(&Layer::sendTouch, this) : TouchHandler());
}

bool Layer::sendTouch(TouchPhase phase, Vec2 point) {
    // A handler may drop the last outside reference to this layer, whose members are still read
    // after the call.
    const auto keepAlive = shared_from_this();
    const bool answer = invoke<&Layer::onTouch>(phase, point);
    // Touches were switched off under the finger. Left open, this one would refuse all later ones.
    if (isRelease(phase) && touchHasBegan && !discardsTouches()) Layer::onTouch(phase, point);
    return answer;
}

void Layer::ignoreTouchesFor(double seconds) {
    // A touch already open is still closed on release, since sendTouch then calls Layer::onTouch
    // by name and so bypasses the replacement.
    replace<&Layer::onTouch>([](TouchPhase, Vec2) { return false; });
    runAction(actions::after(seconds, [this] { restore<&Layer::onTouch>(); }));
}

bool Layer::touchHit(Vec2 point) {
    if (!isTouchEnabled || !isVisible()) return false;

    const Vec2 centre = getContentSize().centre() + moveTouchOffset;
    // Half the box, scaled: a width of 100 with touchHitScaleX 1.5 gives a centre of 50 and a
    // reach of 75, so x from -25 to 125 hits.
    const Vec2 reach = getContentSize().centre() * Vec2(touchHitScaleX, touchHitScaleY);
    const Vec2 local = convertToNodeSpace(point);
    if (!Rect::between(centre - reach, centre + reach).contains(local)) {
        return touchContainsExtendChildren && isAnyHit(extendedResponders(), point);
    }
    // The strict test decides alone; touchThroughTransparent is then not looked at.
    if (touchThroughTransparentStrict) return !Utils::transparentHitTest(*this, local);
    return !touchThroughTransparent || isAnyHit(touchResponders(), point);
}

bool Layer::onTouch(TouchPhase phase, Vec2 point) {
    if (discardsTouches()) {
        cclog("++++++ discard touch events when application is in background ++++++");
        // touchHasBegan stays set here, and this flag lets the next Began close the old touch
        // instead of being refused.
        if (isRelease(phase) && touchHasBegan) setGlobalTouchIntercepted(true);
        return false;
    }

    if (phase == TouchPhase::Began) {
        if (touchHasBegan && !perRun<TouchIntercept>().isSet) return false;
        // Ends the stale touch first, so its holder gets its release and its old priority back
        // before the new touch is handed out.
        if (touchHasBegan) Layer::onTouch(TouchPhase::Ended, point);
        touchHasBegan = true;
    } else if (isRelease(phase)) {
        // The touch is already closed, so a second release does nothing and counts as handled.
        if (!touchHasBegan) return true;
        touchHasBegan = false;
    }
    setGlobalTouchIntercepted(false);

    const bool answer = dispatch(phase, point);
    // Nothing more will come of a touch that is not claimed.
    if (phase == TouchPhase::Began && !answer) forgetTouch();
    return answer;
}

bool Layer::dispatch(TouchPhase phase, Vec2 point) {
    // Loops over a copy, because raising a priority below sorts the real list again.
    for (const auto& responder : touchResponders()) {
        if (!responder->m_oldTouchPriority) {
            // A responder that holds no touch can come in only at the start of one.
            if (phase != TouchPhase::Began || !responder->touchHit(point)) continue;
            responder->m_oldTouchPriority = responder->m_touchPriority;
            // Puts the holder at the front for the rest of the touch; m_oldTouchPriority both
            // marks it and remembers where it belongs.
            responder->setTouchPriority(MAX_TOUCH_PRIORITY);
        }
        const bool answer = responder->sendTouch(phase, point);
        if (isRelease(phase)) responder->giveUpPriority();
        // Ends the search even if the answer is false. Otherwise later responders, and then this
        // layer itself, get the event too.
        if (responder->swallowTouch) return answer;
    }

    if (phase == TouchPhase::Began) return invoke<&Layer::onTouchBegan>(point);
    isRelease(phase) ? invoke<&Layer::onTouchEnded>(point) : invoke<&Layer::onTouchMoved>(point);
    return true;
}

void Layer::giveUpPriority() {
    // Does nothing for a layer that holds no touch. A priority set during the touch is overwritten
    // by the old one.
    if (const auto old = std::exchange(m_oldTouchPriority, std::nullopt)) setTouchPriority(*old);
}

void Layer::forgetTouch() {
    touchHasBegan = false;
    giveUpPriority();
    for (const auto& responder : touchResponders()) {
        // Follows the held touch down through the layers without calling any onTouchEnded.
        if (responder->m_oldTouchPriority) responder->forgetTouch();
    }
}

bool Layer::onTouchBegan(Vec2 point) {
    // The copy keeps the function alive if the handler replaces touchBeganHandler while it runs.
    // With no handler the touch is claimed.
    const auto handler = touchBeganHandler;
    return !handler || handler(*this, point);
}

void Layer::onTouchMoved(Vec2 point) {
    isTouchMoved = true;
    notify(touchMovedHandler, *this, point);
}

void Layer::onTouchEnded(Vec2 point) {
    notify(touchEndedHandler, *this, point);
    notify(tapHandler, *this);
    // Reset last, so that both handlers can still tell a drag from a tap.
    isTouchMoved = false;
}

}  // namespace base
