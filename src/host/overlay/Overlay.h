#pragma once

#include "engine/scene/LayerNode.h"
#include "host/overlay/Popup.h"

namespace host {

/// What the host shows over the game, outside its scene and whether or not it is paused: a banner, and a pile
/// of popups of which the top one takes all input.
class Overlay {
public:
    struct Banner {
        std::shared_ptr<engine::Node> picture;
        std::function<void()> onTap;
    };

    /// An advert slips in beneath any open dialog. A dialog belongs to the screen on stage.
    void open(Popup popup);
    const std::vector<Popup>& popups() const { return m_popups; }
    const Popup* top() const { return m_popups.empty() ? nullptr : &m_popups.back(); }

    /// Closes the top popup as if this button, counted from 0, had been pressed.
    void answer(size_t button);
    void dismiss() { answer(top()->buttons.size() - 1); }
    /// Closes, as if cancelled, every dialog whose screen has given way to another.
    void closeWhatOutlivedItsScreen();

    void setBanner(std::optional<Banner> banner) { m_banner = std::move(banner); }
    bool hasBanner() const { return m_banner.has_value(); }

    /// Whether a touch that begins here is the overlay's.
    bool covers(engine::Vec2 point) const { return top() || buttonAt(point); }
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void step(engine::Duration time);
    void draw(engine::Renderer& renderer) const;

private:
    std::shared_ptr<engine::Node> buttonAt(engine::Vec2 point) const;

    std::vector<Popup> m_popups;
    std::optional<Banner> m_banner;
    std::weak_ptr<engine::Node> m_pressed;
};

}  // namespace host
