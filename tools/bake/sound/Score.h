#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Sampler.h"

namespace bake::sound {

struct Part {
    std::string name;
    Performance performance;
    /// Decibels above or below the other parts, however loud the instrument happens to be recorded.
    double level = 0;
};

struct Score {
    double seconds = 0;
    std::vector<Part> parts;
};

/// The notation is described in sound/README.md.
Score readScore(const std::filesystem::path& file);

}  // namespace bake::sound
