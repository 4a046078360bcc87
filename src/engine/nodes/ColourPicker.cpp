/*
 * Keeps the choice as hue, saturation and value, and turns it into RGB only for painting and for
 * getColor. A touch goes through onTouch to partAt, which settles what is held, and on to pick,
 * which changes the numbers, moves the knobs and calls valueChanged. The square's picture depends
 * on the hue alone, so whatever changes m_hue has to call paintSquare, and a change to any of the
 * three numbers has to be followed by placeKnobs.
 */
#include "engine/nodes/ColourPicker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nodes/Sprite.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

constexpr float kCentre = ColourPicker::kSide / 2;

/// Hue in degrees; saturation and value from 0 to 1.
Color fromHsv(float hue, float saturation, float value) {
    // A channel loses its share of the saturation as k nears the middle of its range. For hue 120
    // at full saturation and value, red has k = 1 and gets 0, green has k = 5 and gets 255, blue
    // has k = 3 and gets 0.
    auto channel = [&](float n) {
        const float k = std::fmod(n + hue / 60, 6.0F);
        const float share = value - value * saturation * std::clamp(std::min(k, 4 - k), 0.0F, 1.0F);
        return static_cast<uint8_t>(std::lround(share * 255));
    };
    return {channel(5), channel(3), channel(1)};
}

struct Hsv {
    float hue;
    float saturation;
    float value;
};

Hsv toHsv(Color color) {
    const float r = color.r / 255.0F;
    const float g = color.g / 255.0F;
    const float b = color.b / 255.0F;
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    float hue = 0;
    // A grey has no hue and gets 0, so setColor with one turns the square to reds. Past this test
    // the range is not zero and can be divided by.
    if (range > 0) {
        // Hues just below red come out negative, so 6 is added before the remainder is taken:
        // (255, 0, 128) gives about -0.5, then 5.5, which is 330 degrees.
        if (high == r)
            hue = 60 * std::fmod((g - b) / range + 6, 6.0F);
        else if (high == g)
            hue = 60 * ((b - r) / range + 2);
        else
            hue = 60 * ((r - g) / range + 4);
    }
    return {hue, high > 0 ? range / high : 0, high};
}

/// Degrees counter-clockwise from the right.
float angleOf(Vec2 offset) {
    const float degrees = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

std::shared_ptr<Sprite> spriteOf(const Bitmap& bitmap) {
    return std::make_shared<Sprite>(SpriteFrame::whole(std::make_shared<Texture>(bitmap)));
}

Bitmap ringBitmap() {
    const int side = static_cast<int>(ColourPicker::kSide);
    Bitmap ring(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Measured from the middle of the pixel, with y turned over because bitmap rows run
            // downwards: row 0 lies at y = 119.5, the last row at -119.5.
            const Vec2 offset(static_cast<float>(column) + 0.5F - kCentre,
                              kCentre - static_cast<float>(row) - 0.5F);
            const float radius = glm::length(offset);
            // A pixel's worth of fading at each edge keeps the ring from looking cut out with scissors.
            const float cover = std::clamp(
                std::min(radius - ColourPicker::kRingInner, ColourPicker::kRingOuter - radius), 0.0F, 1.0F);
            if (cover <= 0) continue;
            Color color = fromHsv(angleOf(offset), 1, 1);
            color.a = static_cast<uint8_t>(std::lround(cover * 255));
            ring.at(column, row) = color;
        }
    }
    return ring;
}

}  // namespace

ColourPicker::ColourPicker(const Pictures& pictures) {
    setContentSize({kSide, kSide});
    if (auto background = Sprite::create(pictures.background)) {
        background->setPosition(Vec2(kCentre));
        addChild(background, 0);
    }
    auto ring = spriteOf(ringBitmap());
    ring->setPosition(Vec2(kCentre));
    addChild(ring, 1);
    // Only holds the place and the size; paintSquare swaps in the real picture, and needs this
    // sprite to exist by then.
    m_square = spriteOf(Bitmap(static_cast<int>(kSquare), static_cast<int>(kSquare)));
    m_square->setPosition(Vec2(kCentre));
    addChild(m_square, 1);
    m_ringKnob = Sprite::create(pictures.ringKnob);
    m_squareKnob = Sprite::create(pictures.squareKnob);
    for (const auto& knob : {m_ringKnob, m_squareKnob})
        if (knob) addChild(knob, 2);
    setTouchHandler([this](TouchPhase phase, Vec2 point) { return onTouch(phase, point); });
    paintSquare();
    placeKnobs();
}

std::shared_ptr<ColourPicker> ColourPicker::create(const Pictures& pictures) {
    return std::make_shared<ColourPicker>(pictures);
}

Color ColourPicker::getColor() const {
    return fromHsv(m_hue, m_saturation, m_value);
}

// The alpha is dropped, as none of the three numbers can hold it.
void ColourPicker::setColor(Color color) {
    const Hsv hsv = toHsv(color);
    m_hue = hsv.hue;
    m_saturation = hsv.saturation;
    m_value = hsv.value;
    paintSquare();
    placeKnobs();
}

bool ColourPicker::onTouch(TouchPhase phase, Vec2 worldPoint) {
    if (!isVisible()) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    switch (phase) {
        case TouchPhase::Began:
            // Settled once per touch: later moves steer this part wherever the finger goes, until
            // the touch ends.
            m_held = partAt(local);
            if (m_held == Part::None) return false;
            pick(local);
            return true;
        case TouchPhase::Moved: pick(local); return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: m_held = Part::None; return true;
    }
    return false;
}

ColourPicker::Part ColourPicker::partAt(Vec2 local) const {
    const Vec2 offset = local - Vec2(kCentre);
    const float radius = glm::length(offset);
    // Six points of slack on either side make the ring easier to hit, from 79 to 116. The square's
    // corners are about 77.8 from the centre, so the two parts do not overlap.
    if (radius >= kRingInner - 6 && radius <= kRingOuter + 6) return Part::Ring;
    if (std::abs(offset.x) <= kSquare / 2 && std::abs(offset.y) <= kSquare / 2) return Part::Square;
    return Part::None;
}

// A finger that slides off its part keeps steering it, as a knob held in the hand would.
void ColourPicker::pick(Vec2 local) {
    const Vec2 offset = local - Vec2(kCentre);
    if (m_held == Part::Ring) {
        // Only the direction counts, so the finger may be at any distance from the ring.
        m_hue = angleOf(offset);
        paintSquare();
    } else if (m_held == Part::Square) {
        // The square's left edge, at -55, gives 0, its centre 0.5 and its right edge 1; the clamp
        // holds the ends for a finger beyond them.
        m_saturation = std::clamp(offset.x / kSquare + 0.5F, 0.0F, 1.0F);
        m_value = std::clamp(offset.y / kSquare + 0.5F, 0.0F, 1.0F);
    } else {
        return;
    }
    placeKnobs();
    // Called through a copy, so that a handler may replace or clear valueChanged while it runs. It
    // comes last, when the numbers and knobs already agree.
    if (auto handler = valueChanged) handler(*this);
}

void ColourPicker::placeKnobs() {
    const float radians = m_hue * std::numbers::pi_v<float> / 180;
    const float middle = (kRingInner + kRingOuter) / 2;
    if (m_ringKnob)
        m_ringKnob->setPosition(Vec2(kCentre) + middle * Vec2(std::cos(radians), std::sin(radians)));
    // The reverse of the sum in pick, so the knob lands under the finger while that is inside the
    // square.
    if (m_squareKnob)
        m_squareKnob->setPosition(Vec2(kCentre) + kSquare * Vec2(m_saturation - 0.5F, m_value - 0.5F));
}

// Samples each pixel at its middle along the axes that pick uses, saturation to the right and
// value upwards, so the colour seen under the finger is the one chosen. Row 0 is the top and gets
// the highest value.
void ColourPicker::paintSquare() {
    const int side = static_cast<int>(kSquare);
    Bitmap square(side, side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            square.at(column, row) = fromHsv(m_hue, (static_cast<float>(column) + 0.5F) / kSquare,
                                             1 - (static_cast<float>(row) + 0.5F) / kSquare);
    m_square->setSpriteFrame(SpriteFrame::whole(std::make_shared<Texture>(square)));
}

}  // namespace engine
