#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace extras {

/// A calendar day as the lock stamps spell it: the year within its century in two digits, and the day of the
/// year in three, from 001.
struct SystemDate {
    std::string year;
    std::string day;

    bool operator==(const SystemDate&) const = default;
};

SystemDate dateOf(std::chrono::year_month_day date);
/// Today by the device's clock, in its own time zone.
SystemDate deviceDate();

/// Where getSystemTime looks, for this run: the device's clock until someone puts another source here, as the
/// lock demo does to try tomorrow. An empty function means the clock too.
std::function<SystemDate()>& systemTimeSource();
SystemDate getSystemTime();

/// Sets G::CurrentYear and G::CurrentDay from getSystemTime.
void readCurrentDate();

}  // namespace extras

namespace G {

/// The date that the lock stores stamp unlocks with: read at the first use in a run, and again by
/// readCurrentDate.
std::string& CurrentYear();
std::string& CurrentDay();

}  // namespace G
