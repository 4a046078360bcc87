#pragma once

#include <filesystem>

namespace bake {

/// Throws if a .json or .plist file does not parse, which the game would find out only when it needs it.
void checkSyntax(const std::filesystem::path& file);

}  // namespace bake
