#pragma once

#include <filesystem>

namespace host {

// As the XDG conventions have them.

std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace host
