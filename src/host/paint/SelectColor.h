#pragma once

#include <functional>

#include "engine/render/Bitmap.h"
#include "engine/scene/LayerNode.h"

namespace host {

/// The device's own colour picker: a crayon bar with a knob that the finger slides along it. The colour is
/// the bar's, under the knob. It takes its own touches and is placed by its bottom-left corner.
class SelectColor : public engine::LayerNode {
public:
    static constexpr const char* kBar = "pickers/bar/bar.png";
    static constexpr const char* kKnob = "pickers/bar/knob.png";
    /// Where the colours run, in the bar's own points from its bottom-left corner.
    static constexpr float kStripLeft = 20;
    static constexpr float kStripRight = 300;
    static constexpr float kStripMiddle = 38;

    SelectColor();
    static std::shared_ptr<SelectColor> create() { return std::make_shared<SelectColor>(); }

    /// Called whenever the player moves the knob.
    void setMoveCallBack(std::function<void()> callback) { m_moveCallback = std::move(callback); }
    engine::Color getSelectColor() const;

private:
    bool onTouch(engine::TouchPhase phase, engine::Vec2 worldPoint);
    void slideTo(float x);

    std::optional<engine::Bitmap> m_colours;
    std::shared_ptr<engine::Node> m_knob;
    float m_knobX = kStripLeft;
    std::function<void()> m_moveCallback;
};

}  // namespace host
