#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>

namespace engine {

/// One line to standard error.
template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
