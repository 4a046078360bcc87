/*
 * Spells dates as the strings that unlock stamps are made of, and keeps two things for each run: a
 * replaceable source of today's date and the date last read from it. Putting in another source
 * does not change a date already read; readCurrentDate has to follow.
 */
#include "extras/locks/SystemTime.h"

#include <fmt/format.h>

#include <ctime>

#include "base/Run.h"

namespace extras {
namespace {

struct TimeSource {
    std::function<SystemDate()> source;
};

struct CurrentDate {
    SystemDate date = getSystemTime();
};

}  // namespace

SystemDate dateOf(std::chrono::year_month_day date) {
    using namespace std::chrono;
    const auto newYear = sys_days(date.year() / January / 1);
    // 1 January is 0 days after itself, hence the 1 added: 1 February gives "032".
    const auto dayOfYear = (sys_days(date) - newYear).count() + 1;
    const int year = static_cast<int>(date.year());
    // % keeps the sign, so year -1 gives -1, then 99 after adding 100; the outer % brings 100 to
    // 199 back below 100.
    return {fmt::format("{:02}", (year % 100 + 100) % 100), fmt::format("{:03}", dayOfYear)};
}

SystemDate deviceDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0, while chrono takes the full year and months from
    // 1.
    return dateOf(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                  day(static_cast<unsigned>(local.tm_mday)));
}

std::function<SystemDate()>& systemTimeSource() {
    return base::perRun<TimeSource>().source;
}

SystemDate getSystemTime() {
    // A copy, so that a source may replace itself.
    const auto source = systemTimeSource();
    return source ? source() : deviceDate();
}

void readCurrentDate() {
    base::perRun<CurrentDate>().date = getSystemTime();
}

}  // namespace extras

namespace G {

std::string& CurrentYear() {
    return base::perRun<extras::CurrentDate>().date.year;
}

std::string& CurrentDay() {
    return base::perRun<extras::CurrentDate>().date.day;
}

}  // namespace G
