#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bake {

/// The file of exactly this family and style, never of a substitute.
std::optional<std::filesystem::path> findInstalledFont(const std::string& family, const std::string& style);

}  // namespace bake
