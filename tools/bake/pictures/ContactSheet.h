#pragma once

#include <string>
#include <vector>

#include "bake/core/Oven.h"
#include "bake/pictures/Geometry.h"

namespace bake {

/// Baked pictures side by side, each with its label.
struct ContactSheet {
    struct Item {
        std::filesystem::path file;
        std::string label;
        Size size;
    };

    Where where;
    std::string name;
    /// Pictures are shown at their real size up to this length of side.
    double longestSide = 0;
    std::vector<Item> items;

    /// One job a page: NAME.png, NAME-2.png and so on.
    std::vector<Job> jobs() const;
};

}  // namespace bake
