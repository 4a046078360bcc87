/*
 * Finds the user's folders from environment variables and the user-dirs.dirs settings, falling
 * back to fixed places under the home folder.
 */
#include "host/storage/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace host {
namespace fs = std::filesystem;
namespace {

fs::path folderFrom(const char* variable, fs::path otherwise) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as not given.
    return value && value[0] == '/' ? fs::path(value) : std::move(otherwise);
}

fs::path home() {
    return folderFrom("HOME", ".");
}

}  // namespace

fs::path userDataFolder() {
    return folderFrom("XDG_DATA_HOME", home() / ".local/share");
}

fs::path userPicturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    std::ifstream settings(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) continue;
        // Takes what stands between the quotes: "$HOME/Photos" gives $HOME/Photos.
        const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        // The slash goes too, because joining an absolute path would replace the home folder
        // instead of extending it.
        if (value.starts_with(kHome)) return home() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return home() / "Pictures";
}

}  // namespace host
