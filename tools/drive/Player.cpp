/*
 * Drives a host one frame at a time and turns taps, drags and pauses into touch events spread over
 * those frames. Waits and drags go through waitForNetworkAndStep, which also spends real time
 * while a reply or an image check is due; step alone adds no such wait.
 */
#include "drive/Player.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <thread>

namespace drive {
using namespace engine;
namespace {

constexpr double kTapSeconds = 0.05;

// With legs of 10 and 30 and a share of 0.5, left starts at 20, loses 10 to the first leg and
// stops a third of the way along the second. The path must hold at least one point.
Vec2 pointAlong(std::span<const Vec2> path, float share) {
    float left = 0;
    for (size_t i = 1; i < path.size(); ++i) left += glm::distance(path[i - 1], path[i]) * share;
    for (size_t i = 1; share < 1 && i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        if (left < leg) return glm::mix(path[i - 1], path[i], left / leg);
        left -= leg;
    }
    return path.back();
}

}  // namespace

void Player::step() {
    m_host.step();
    m_time += kFrame;
}

// The network and the checks of what it brought run on real time, so the virtual clock may not race ahead
// while a reply or an answer is due.
void Player::waitForNetworkAndStep() {
    const auto frame = std::chrono::ceil<std::chrono::milliseconds>(kFrame);
    if (m_host.http().isBusy()) {
        m_host.http().waitForNetwork(frame);
    } else if (m_host.director().textures().isCheckingImages()) {
        std::this_thread::sleep_for(frame);
    }
    step();
}

void Player::wait(double seconds) {
    // With 0.4 of a frame owed, a wait of 2.3 frames owes 2.7, takes three steps and carries -0.3
    // to the next wait.
    for (m_owed += fromSeconds(seconds); m_owed > kFrame / 2; m_owed -= kFrame) waitForNetworkAndStep();
}

void Player::tap(Vec2 point) {
    m_host.touch(TouchPhase::Began, point);
    wait(kTapSeconds);
    m_host.touch(TouchPhase::Ended, point);
}

void Player::drag(double seconds, std::span<const Vec2> path) {
    // Rounded to the nearest frame, but at least one, so that even a drag of no duration sends a
    // move.
    const auto steps = std::max<int64_t>((fromSeconds(seconds) + kFrame / 2) / kFrame, 1);
    m_host.touch(TouchPhase::Began, path.front());
    for (int64_t i = 1; i <= steps; ++i) {
        waitForNetworkAndStep();
        m_host.touch(TouchPhase::Moved, pointAlong(path, static_cast<float>(i) / static_cast<float>(steps)));
    }
    m_host.touch(TouchPhase::Ended, path.back());
}

Texture& Player::draw() {
    const glm::ivec2 size = m_host.director().getVisibleSize().extent();
    if (!m_frame) m_frame = std::make_unique<Texture>(size.x, size.y);
    m_host.director().renderer().drawInto(*m_frame, [&] { m_host.draw(); });
    return *m_frame;
}

size_t Player::ownTextureBytes() const {
    return m_frame ? sizeof(Color) * m_frame->width() * m_frame->height() : 0;
}

}  // namespace drive
