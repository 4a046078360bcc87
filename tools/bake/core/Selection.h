#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Which sources a bake covers.
struct Selection {
    /// The folder that holds art/, sound/ and data/.
    std::filesystem::path root;
    /// Folders such as "art/menu" or "sound". None means everything.
    std::vector<std::string> areas;

    bool isEverything() const { return areas.empty(); }

    bool covers(const std::filesystem::path& file) const {
        return isEverything() || std::ranges::any_of(areas, [&](const std::string& area) {
                   return *file.lexically_relative(root / area).begin() != "..";
               });
    }
};

}  // namespace bake
