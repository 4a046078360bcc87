/*
 * Works out where bones stand at a given time. applyTo() asks each track for its value and adds or
 * multiplies it into the pose of that track's bone, while within() turns a pose measured from its
 * parent into one in the parent's own space.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Pose Pose::within(const Pose& parent) const {
    // A parent mirrored on one axis reverses the sense of turning, so a child's 30 degrees count
    // as -30; mirrored on both, the signs cancel.
    const bool isMirrored = parent.scale.x * parent.scale.y < 0;
    return {.position = apply(placement(parent.position, parent.scale, parent.rotation), position),
            .scale = parent.scale * scale,
            .rotation = parent.rotation + (isMirrored ? -rotation : rotation),
            .opacity = parent.opacity * opacity};
}

float Track::valueAt(double time) const {
    time -= lag;
    // The end of a period belongs to that period, so an animation that stops there rests on its last key.
    constexpr double kSlack = 1e-9;
    // With a period of 2, time 2.5 becomes 0.5, -0.5 becomes 1.5, and 2 stays 2.
    if (time != 0) time -= period * (std::ceil(time / period - kSlack) - 1);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    // upper_bound() passes over keys at or before `time`, so these two times differ even when some
    // keys share one.
    const double share = (time - last.time) / (next->time - last.time);
    const double way = isSteady ? share : (1 - std::cos(share * std::numbers::pi)) / 2;
    return std::lerp(last.value, next->value, static_cast<float>(way));
}

void Animation::applyTo(std::vector<Pose>& poses, double time) const {
    for (const Track& track : tracks) {
        Pose& pose = poses[track.bone];
        const float value = track.valueAt(time);
        switch (track.channel) {
            case Channel::X: pose.position.x += value; break;
            case Channel::Y: pose.position.y += value; break;
            case Channel::Turn: pose.rotation += value; break;
            case Channel::ScaleX: pose.scale.x *= value; break;
            case Channel::ScaleY: pose.scale.y *= value; break;
            case Channel::Opacity: pose.opacity *= std::clamp(value, 0.0F, 1.0F); break;
        }
    }
}

}  // namespace engine
