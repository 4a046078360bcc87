#pragma once

#include <optional>

namespace bench {

/// When the command line asks for one peak of memory, measures it, prints it in megabytes and gives the exit
/// status.
std::optional<int> measureOnlyPeakMemory(int argc, char** argv);

/// What of the process lies in memory now, in megabytes.
double residentMegabytes();

}  // namespace bench
