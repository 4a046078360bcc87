#pragma once

#include <string>
#include <vector>

namespace base {

/// What the loading scene fetches ahead for a screen.
struct PreloadList {
    std::vector<std::string> images;
    std::vector<std::string> sounds;
    std::vector<std::string> musics;
};

/// The list that a screen's res_flag names. Only "global" and "spa" have anything on theirs.
PreloadList config_preload(std::string_view key);

}  // namespace base
