#pragma once

#include <filesystem>

namespace host {

/// Copies a JPEG file into the album folder, under a name that no earlier photo has. A failure is logged.
bool addToAlbum(const std::filesystem::path& album, const std::filesystem::path& photo);

}  // namespace host
