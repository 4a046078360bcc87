#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/Source.h"

namespace bake {

/// Which sources a bake covers.
struct Selection {
    /// The folder that holds art/, sound/ and data/.
    std::filesystem::path root;
    /// Folders such as "art/menu" or "sound". None means everything.
    std::vector<std::string> areas;

    bool isEverything() const { return areas.empty(); }

    /// A mistyped area would bake nothing, and a wrong root would have every asset swept away.
    void check() const {
        for (const std::string& area : isEverything() ? std::vector<std::string>{"art"} : areas) {
            if (!std::filesystem::is_directory(root / area))
                throw BakeError({root / area}, "is not a folder");
        }
    }

    bool covers(const std::filesystem::path& file) const {
        return isEverything() || std::ranges::any_of(areas, [&](const std::string& area) {
                   const auto inside = std::filesystem::relative(file, root / area);
                   return !inside.empty() && *inside.begin() != "..";
               });
    }
};

}  // namespace bake
