#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/core/Source.h"
#include "bake/sound/Audio.h"

namespace bake::sound {

/// A sound file that a manifest asks for.
struct Order {
    enum class Kind { music, effect, voice };

    Where where;
    std::string path;
    Kind kind = Kind::effect;
    /// Whether it is played over and over, so that its end must run into its start.
    bool loops = false;
    /// Its names in the game's sound tables.
    std::vector<std::string> keys;
    /// All that decides the result, as for a `Job`.
    std::string recipe;
    std::vector<std::filesystem::path> inputs;
    std::function<Audio()> render;
};

/// Speakers, pronunciations and named recipes are shared by all the manifests.
std::vector<Order> readManifests(const std::vector<std::filesystem::path>& manifests);

/// Names the entry as well as the place of the fault, which may lie in another file.
BakeError cannotMake(const Order& order, const std::exception& fault);

}  // namespace bake::sound
