#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bake/pictures/Composer.h"

namespace bake {

/// What a `skeleton` entry asks for.
struct Skeleton {
    /// What one slot shows in one skin, drawn in its place on the canvas.
    struct Part {
        Where where;
        std::string skin;
        std::string slot;
        Figure figure;
        /// Of the slot's bone, on the canvas.
        Point pivot;
    };

    Line head;
    std::string atlasPath;
    /// The game's file without its skins, which must wait until the parts are measured.
    nlohmann::json description;
    std::vector<Part> parts;

    const std::string& path() const { return head.words[1]; }
};

Skeleton readSkeleton(const Entry& entry, Composer& composer);

}  // namespace bake
