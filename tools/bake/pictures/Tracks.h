#pragma once

#include <nlohmann/json.hpp>

#include "bake/pictures/Words.h"

namespace bake {

/// The tracks, as the game reads them, that one `move` line gives a bone in an animation of `seconds`.
std::vector<nlohmann::json> readTracks(const Where& where, const std::string& bone, double seconds,
                                       Options& options);

}  // namespace bake
