#pragma once

#include <string_view>

namespace G {

/// Prints the message and the stack between two rules.
void TRACKBACK(std::string_view message);

}  // namespace G
