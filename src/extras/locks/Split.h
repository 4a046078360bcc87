#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace extras {

/// The pieces of the text between matches of the delimiter, empty ones included; a text without a match is
/// one piece. The delimiter is a regular expression, and one that is not valid as such, like "*", stands for
/// itself. A match of no characters divides nothing. Nothing for an empty text or delimiter.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view delimiter);

}  // namespace extras
