/*
 * Writes the current local time as a stamp of digits, and measures the seconds between two stamps
 * by cutting each at fixed positions.
 */
#include "base/lib/Time.h"

#include <fmt/chrono.h>

#include "base/Prelude.h"

namespace base::Time {
namespace {

std::time_t parse(const std::string& stamp) {
    const auto digits = [&](size_t from, size_t count) { return std::stoi(stamp.substr(from, count)); };
    // A tm counts months from 0 and years from 1900, so the digits 201507 become month 6 and year
    // 115. The -1 leaves it to mktime to find out whether summer time applies.
    std::tm local{.tm_sec = digits(12, 2),
                  .tm_min = digits(10, 2),
                  .tm_hour = digits(8, 2),
                  .tm_mday = digits(6, 2),
                  .tm_mon = digits(4, 2) - 1,
                  .tm_year = digits(0, 4) - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

}  // namespace

std::string getDateYYYYMMDDhhmmss() {
    return fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
}

double getIntervalFromDate(const std::string& dateStr1, const std::string& dateStr2) {
    // The result is negative when the second stamp is the earlier one.
    return std::difftime(parse(dateStr2), parse(dateStr1));
}

void test() {
    const std::string now = getDateYYYYMMDDhhmmss();
    cclog("Now = %s", now);
    cclog("Interval = %.0f", getIntervalFromDate(now, "20150716152146"));
}

}  // namespace base::Time
