#pragma once

#include <string>

/// Date stamps of fourteen digits, in local time.
namespace base::Time {

std::string getDateYYYYMMDDhhmmss();

/// Seconds from the first stamp to the second. Throws for a text that is no stamp.
double getIntervalFromDate(const std::string& dateStr1, const std::string& dateStr2);

/// Logs an example of each.
void test();

}  // namespace base::Time
