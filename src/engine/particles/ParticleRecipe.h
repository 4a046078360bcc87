#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class FileUtils;

/// Each particle draws its own value from a range. A file gives one number, or an array of the two ends.
struct Range {
    float low = 0;
    float high = 0;
};

/// A particle file: a property list whose keys are the names of these members. Only `texture` is required.
/// Lengths are points, times seconds, and angles degrees.
struct ParticleRecipe {
    std::string texture;
    /// Particles a second, and how many come at once when emission starts.
    float rate = 0;
    int burst = 0;
    int maxParticles = 500;
    /// How long it emits; for ever when absent.
    std::optional<float> duration;
    /// Where the emitter stands until it is placed, and how far to either side of it particles are born.
    Vec2 position{0};
    Vec2 spread{0};

    Range life{1, 1};
    /// Counter-clockwise from the right.
    Range direction{0, 360};
    Range speed;
    Vec2 gravity{0};
    /// Away from the emitter, and counter-clockwise round it.
    Range radialAcceleration;
    Range tangentialAcceleration;

    Range size{16, 16};
    /// The size at the end of a life, as a factor of the size at birth.
    Range growth{1, 1};
    /// Clockwise, and clockwise per second.
    Range rotation;
    Range spin;
    /// Turns the top of each picture the way the particle flies.
    bool followsMotion = false;

    /// "#rrggbb" or "#rrggbbaa". A particle takes one of `tints` for life, and runs through all of `colors`.
    std::vector<Color> tints{kWhite};
    std::vector<Color> colors{kWhite};
    bool additive = false;
    /// Particles stay where they were born when the emitter moves on.
    bool free = true;

    /// Nothing when the file is missing or wrong, which is reported.
    static std::optional<ParticleRecipe> load(FileUtils& files, const std::string& path);
};

}  // namespace engine
