#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/Player.h"
#include "kit/bench/BenchLayer.h"
#include "support/Reach.h"
#include "support/TempFolder.h"

namespace bench {

/// Options for a game that keeps its files in `folder` and reads the baked assets.
host::Options optionsIn(const support::TempFolder& folder, host::Options options);

/// The whole game, headless on the real renderer, played the way a child plays it. Throws when a screen it
/// waits for does not come, so that a bench never measures the wrong screen.
class Visitor {
public:
    using Vec2 = engine::Vec2;

    /// With a feed address, the more-games buttons fetch their list from there.
    explicit Visitor(const std::string& scene, host::Device device = host::Device::IPad,
                     const std::string& feedUrl = {});

    std::string alias() const;
    engine::Node& root() const;
    void waitFor(const std::string& scene);
    /// And shows the frame that it ends on.
    void wait(double seconds);
    /// Draws the frame to completion, as the screen would show it, unless frames are left undrawn.
    void show();

    /// The first visible sprite that shows the image.
    std::shared_ptr<engine::Node> showing(const std::string& image) const;
    void press(const std::shared_ptr<engine::Node>& node, double thenWait = 0.6);
    void press(const std::string& image, double thenWait = 0.6);

    // The bench of tools, and a finger that holds one of them or nothing.

    kit::BenchLayer& bench() const;
    void turnTo(int page);
    /// Lifts the tool in this slot of the page in view, as a child lifts it before aiming.
    void lift(int slot);
    /// Puts a bare finger down.
    void touch(Vec2 point);
    /// Takes what the finger holds so that its tip, or the finger itself, reaches the point.
    void moveTo(Vec2 point);
    void letGo();

    /// Drags a scroll until the item with this tag shows, and taps it.
    void pickFrom(base::ScrollLayer& scroll, int tag);

    support::TempFolder folder;
    host::Host host;
    engine::Director& director = host.director();
    drive::Player player{host};
    /// As a scripted run's waits do when false: the game then builds screens faster than it draws them.
    bool drawsFrames = true;

private:
    Vec2 m_finger{0};
    Vec2 m_grip{0};
};

/// To and fro over the box, one point a frame, from the top right to the bottom left and back.
std::vector<engine::Vec2> scribble(const engine::Rect& box, int frames);

using support::find;

}  // namespace bench
