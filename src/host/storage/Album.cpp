/*
 * Reads the whole photo first, so an unreadable one leaves nothing in the album, then writes it
 * under a name made from the local time.
 */
#include "host/storage/Album.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"

namespace host {

bool addToAlbum(const std::filesystem::path& album, const std::filesystem::path& photo) {
    const auto content = engine::readWholeFile(photo);
    if (!content) {
        engine::log("cannot read the photo {}", photo.string());
        return false;
    }
    const std::string name = fmt::format("Photo {:%Y-%m-%d %H.%M.%S}", fmt::localtime(std::time(nullptr)));
    // Photos taken within one second share a stamp: number 1 leaves it bare, 2 appends " (2)".
    const auto nameFor = [&](int number) {
        return number == 1 ? name + ".jpg" : fmt::format("{} ({}).jpg", name, number);
    };
    return engine::writeNewFile(album, nameFor, *content).has_value();
}

}  // namespace host
