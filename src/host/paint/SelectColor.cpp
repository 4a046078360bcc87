/*
 * Turns touches into a knob position, and that position into a colour read from a decoded copy of
 * the bar's picture. Touches and the constructor both go through slideTo, which keeps m_knobX
 * within the strip.
 */
#include "host/paint/SelectColor.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/nodes/Sprite.h"

namespace host {
using namespace engine;

SelectColor::SelectColor() {
    if (auto bar = Sprite::create(kBar)) {
        setContentSize(bar->getContentSize());
        bar->setPosition(getContentSize().centre());
        addChild(bar, 0);
        if (auto file = Director::get().files().read(kBar)) m_colours = Bitmap::decode(*file);
    }
    if ((m_knob = Sprite::create(kKnob))) addChild(m_knob, 1);
    slideTo(kStripLeft);
    setTouchHandler([this](TouchPhase phase, Vec2 point) { return onTouch(phase, point); });
}

Color SelectColor::getSelectColor() const {
    if (!m_colours) return kWhite;
    const int column = std::clamp(static_cast<int>(m_knobX), 0, m_colours->width() - 1);
    // Bitmap rows count from the top and points from the bottom: in a bar 100 high, 38 becomes row
    // 62.
    const int row =
        std::clamp(static_cast<int>(getContentSize().height - kStripMiddle), 0, m_colours->height() - 1);
    Color colour = m_colours->at(column, row);
    colour.a = 255;
    return colour;
}

bool SelectColor::onTouch(TouchPhase phase, Vec2 worldPoint) {
    const Vec2 local = convertToNodeSpace(worldPoint);
    // Only the start must lie on the bar; a drag that leaves it still moves the knob.
    if (phase == TouchPhase::Began && (!isVisible() || !Rect::of(getContentSize()).contains(local)))
        return false;
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        slideTo(local.x);
        // The copy stays alive even if the callback sets another one.
        if (auto callback = m_moveCallback) callback();
    }
    return true;
}

void SelectColor::slideTo(float x) {
    m_knobX = std::clamp(x, kStripLeft, kStripRight);
    if (m_knob) m_knob->setPosition({m_knobX, kStripMiddle});
}

}  // namespace host
