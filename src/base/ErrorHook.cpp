/*
 * Logs a message between two dashed rules and writes the call stack, at most 32 frames, directly
 * to stderr.
 */
#include "base/ErrorHook.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>

#include "base/Prelude.h"

void G::TRACKBACK(std::string_view message) {
    const std::string rule(40, '-');
    base::cclog("%s\nERROR: %s\n", rule, message);
    std::array<void*, 32> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
    base::cclog(rule);
}
