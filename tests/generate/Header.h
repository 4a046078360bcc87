#pragma once

#include <gmock/gmock.h>

#include <fmt/chrono.h>

#include <ctime>
#include <string>

namespace generate {

/// The local day, as the header block writes it, worked out another way than the tool's.
inline std::string today() {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
}

/// The header block of a new file, written out in full.
inline std::string headerBlock(const std::string& brief, const std::string& author, const std::string& date) {
    return "\n"
           "//==================================================\n"
           "//    @Brief:   " +
           brief + "\n//    @Author:  " + author + "\n//    @Date:    " + date +
           "\n"
           "//==================================================\n"
           "\n";
}

/// What a file written by a run that began on the day `before` must match, given what it is on a day: the day
/// may turn while the run goes on.
template <class Expected>
auto writtenSince(const std::string& before, Expected expected) {
    return testing::AnyOf(expected(before), expected(today()));
}

}  // namespace generate
