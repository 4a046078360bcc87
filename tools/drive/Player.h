#pragma once

#include <span>

#include "host/Host.h"

namespace drive {

/// Plays on a host as a person would, on a virtual clock.
class Player {
public:
    explicit Player(host::Host& host) : m_host(host) {}

    host::Host& host() const { return m_host; }
    engine::Duration time() const { return m_time; }

    void step();
    /// To the nearest step. What rounding leaves over counts towards the next wait.
    void wait(double seconds);
    void tap(engine::Vec2 point);
    /// One move a step, at an even pace along the path.
    void drag(double seconds, std::span<const engine::Vec2> path);

    /// Draws the frame, at one pixel to a point, into a texture that is kept for the next time.
    engine::Texture& draw();
    engine::Bitmap shot() { return m_host.director().renderer().readPixels(draw()); }
    size_t ownTextureBytes() const;

private:
    void waitForNetworkAndStep();

    host::Host& m_host;
    engine::Duration m_time{};
    engine::Duration m_owed{};
    std::unique_ptr<engine::Texture> m_frame;
};

}  // namespace drive
