#include "host/device/MainLoop.h"

#include <algorithm>
#include <thread>

#include "host/Host.h"

namespace host {
using engine::Duration;
using engine::kFrame;
namespace {

/// After a stall the game carries on from where it was instead of leaping ahead.
constexpr Duration kMostOwed = 6 * kFrame;

}  // namespace

void MainLoop::run() {
    using Clock = std::chrono::steady_clock;
    for (auto last = Clock::now(); !m_host.director().hasEnded();) {
        if (m_input.isMinimised()) {
            SDL_WaitEvent(nullptr);
            last = Clock::now();
        }
        const auto now = Clock::now();
        turn(now - last);
        last = now;

        // Presenting normally waits for the display. Where it does not, this keeps the loop from spinning.
        std::this_thread::sleep_until(now +
                                      std::chrono::microseconds(950'000) / m_host.window().refreshRate());
    }
}

void MainLoop::turn(std::chrono::nanoseconds elapsed) {
    for (SDL_Event event; SDL_PollEvent(&event);) m_input.handle(event);
    if (m_input.isMinimised()) return;

    // Rounding to the nearest step keeps a 60 Hz display at exactly one step a frame despite its jitter.
    m_owed = std::min(m_owed + std::chrono::round<Duration>(elapsed), kMostOwed);
    for (; m_owed > kFrame / 2; m_owed -= kFrame) m_host.step();

    engine::Director& director = m_host.director();
    director.renderer().drawIntoWindow(m_host.window().viewport(), director.getVisibleSize(),
                                       [&] { m_host.draw(); });
    m_host.window().present();
}

}  // namespace host
