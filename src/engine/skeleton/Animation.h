#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Where a bone stands. It holds no more than a node can show, so a stretched bone never shears its children.
struct Pose {
    Vec2 position{0};
    Vec2 scale{1};
    /// Degrees, clockwise.
    float rotation = 0;
    float opacity = 1;

    /// This pose, which is measured from `parent`, in the space that `parent` is measured in.
    Pose within(const Pose& parent) const;
};

enum class Channel { X, Y, Turn, ScaleX, ScaleY, Opacity };

/// How one number of one bone changes. Moves and turns add to the pose; scales and opacity multiply it.
struct Track {
    struct Key {
        double time;
        float value;
    };

    size_t bone = 0;
    Channel channel = Channel::Turn;
    /// The keys come round again after this time, so wings can beat many times in one slow flight.
    double period = 1;
    /// How far it runs behind, as the tip of a tail follows the root.
    double lag = 0;
    /// Whether it keeps one speed from key to key, instead of easing out of one and into the next.
    bool isSteady = false;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float valueAt(double time) const;
};

struct Animation {
    std::string name;
    double seconds = 1;
    std::vector<Track> tracks;

    /// Moves `poses`, one for each bone, from rest to where they are at `time`.
    void applyTo(std::vector<Pose>& poses, double time) const;
};

}  // namespace engine
