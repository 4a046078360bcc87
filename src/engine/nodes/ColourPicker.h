#pragma once

#include "engine/scene/LayerNode.h"

namespace engine {

class Sprite;

/// A control for choosing any colour: a ring of hues round a square of the chosen hue's shades, each with a
/// knob that the finger drags. It takes its own touches, and is placed by its bottom-left corner.
class ColourPicker : public LayerNode {
public:
    /// What frames the colours, and the two knobs. The colours themselves are computed.
    struct Pictures {
        std::string background;
        std::string ringKnob;
        std::string squareKnob;
    };

    static constexpr float kSide = 240;
    static constexpr float kRingInner = 85;
    static constexpr float kRingOuter = 110;
    static constexpr float kSquare = 110;

    explicit ColourPicker(const Pictures& pictures);
    static std::shared_ptr<ColourPicker> create(const Pictures& pictures);

    Color getColor() const;
    /// Moves the knobs to the colour, without telling anyone.
    void setColor(Color color);

    /// Called whenever the finger changes the colour.
    std::function<void(ColourPicker& sender)> valueChanged;

private:
    enum class Part { None, Ring, Square };

    bool onTouch(TouchPhase phase, Vec2 worldPoint);
    Part partAt(Vec2 local) const;
    void pick(Vec2 local);
    void placeKnobs();
    void paintSquare();

    float m_hue = 0;
    float m_saturation = 0;
    float m_value = 0;
    Part m_held = Part::None;
    std::shared_ptr<Sprite> m_square;
    std::shared_ptr<Sprite> m_ringKnob;
    std::shared_ptr<Sprite> m_squareKnob;
};

}  // namespace engine
