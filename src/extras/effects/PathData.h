#pragma once

#include <vector>

/// The paths along which the dress-up's sparkles wind in front of and behind a figure.
namespace extras::effects {

/// One point of a path: where, in the reference picture, and the z order of the holder while the emitter is
/// there.
struct PathPoint {
    float x = 0;
    float y = 0;
    int z = 0;
};

/// A path, with the size of the reference picture in whose space its points were taken.
struct ParPathEntry {
    std::vector<PathPoint> path;
    float width = 0;
    float height = 0;
};

/// The ten paths of the data file, read when the path module first loads. Counted from 0 here.
const std::vector<ParPathEntry>& particlePaths();
void loadParticlePaths();

}  // namespace extras::effects
