#pragma once

#include <string>

namespace host {

/// The address of the empty feed that ships with the game.
inline constexpr std::string_view kBundledFeed = "bundled:more-games";

/// http or https, and free of control characters.
bool isWebAddress(std::string_view url);

/// Hands the address to the desktop's opener as one argument; no shell ever reads it.
void openInBrowser(const std::string& url);

}  // namespace host
