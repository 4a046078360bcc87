#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/scene/LayerNode.h"

namespace host {

class Host;

/// Turns the window's events into what a phone would send: one touch, the back key, background and
/// foreground.
class Input {
public:
    explicit Input(Host& host) : m_host(host) {}

    void handle(const SDL_Event& event);
    bool isMinimised() const { return m_isMinimised; }

private:
    /// A finger by its touch device and number; the mouse is one more.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void point(Pointer pointer, engine::TouchPhase phase, engine::Vec2 share);
    void mouse(engine::TouchPhase phase, Uint32 which, int x, int y);
    void finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void setMinimised(bool minimised);

    Host& m_host;
    std::optional<Pointer> m_touching;
    engine::Vec2 m_lastPoint{0};
    bool m_isMinimised = false;
};

}  // namespace host
