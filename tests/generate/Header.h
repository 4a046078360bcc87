#pragma once

#include <gmock/gmock.h>

#include <ctime>
#include <string>

namespace generate {

/// The local day, as the header block writes it.
inline std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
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
