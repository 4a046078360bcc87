/*
 * Turns the options of one move into JSON tracks, one for each channel that has a list of values.
 * The period comes first, since the key times are spread over it or checked against it. Bone,
 * period, lag and steadiness are the same for all tracks of the move, and so are the times in
 * `at`, which means that with `at` the lists must all be equally long.
 */
#include "bake/pictures/Tracks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Ties an option of the line to the channel it drives. A value is multiplied by `factor` on its
// way into a key, so `y=10` is stored as -10.
struct Channel {
    const char* option;
    const char* name;
    double factor = 1;
};

/// The canvas has y down, and the game y up.
constexpr Channel channels[] = {{"x", "x"},
                                {"y", "y", -1},
                                {"turn", "turn"},
                                {"scale", "scale-x"},
                                {"scale-x", "scale-x"},
                                {"scale", "scale-y"},
                                {"scale-y", "scale-y"},
                                {"opacity", "opacity"}};

// A move made 3 times in 6 seconds has a period of 2. Fractions are refused, as the last round
// would be cut off by the end of the animation.
double readPeriod(const Where& where, double seconds, Options& options) {
    const double times = toPositive(where, options.take("times").value_or("1"));
    if (times != std::floor(times)) throw BakeError(where, "a move is made a whole number of times");
    return seconds / times;
}

/// The times of `count` keys: those `given`, or else evenly spread.
std::vector<double> keyTimes(const Where& where, const std::optional<std::string>& given, size_t count,
                             double period) {
    if (count == 0) throw BakeError(where, "a list of values is empty");
    if (!given) {
        std::vector<double> times(count);
        // Three values over a period of 2 fall at 0, 1 and 2. A single value skips the loop and
        // stays at 0, which also avoids dividing by `count - 1` when that is 0.
        for (size_t n = 1; n < count; ++n) times[n] = period * double(n) / double(count - 1);
        return times;
    }
    std::vector<double> times = toNumbers(where, *given);
    if (times.size() != count) {
        throw BakeError(where, fmt::format("there are {} times for {} values", times.size(), count));
    }
    // Equal neighbours pass, so a value can jump at one moment. `front` and `back` exist here
    // because `count` is not 0 and the sizes match.
    if (!std::ranges::is_sorted(times) || times.front() < 0 || times.back() > period) {
        throw BakeError(where, fmt::format("the times must rise from 0 to at most {}", period));
    }
    return times;
}

}  // namespace

std::vector<nlohmann::json> readTracks(const Where& where, const std::string& bone, double seconds,
                                       Options& options) {
    const double period = readPeriod(where, seconds, options);
    const std::optional<std::string> at = options.take("at");
    const nlohmann::json common = {{"bone", bone},
                                   {"period", period},
                                   {"lag", toNumber(where, options.take("lag").value_or("0"))},
                                   {"steady", options.takeFlag("steady")}};

    std::vector<nlohmann::json> tracks;
    std::map<std::string, std::optional<std::string>> lists;
    for (const auto& [option, name, factor] : channels) {
        // One option may feed two channels, but can be taken only once.
        const auto& list = lists.try_emplace(option, options.take(option)).first->second;
        if (!list) continue;
        const std::vector<double> values = toNumbers(where, *list);
        const std::vector<double> times = keyTimes(where, at, values.size(), period);

        nlohmann::json& track = tracks.emplace_back(common);
        track["channel"] = name;
        for (size_t n = 0; n < values.size(); ++n) track["keys"].push_back({times[n], values[n] * factor});
    }
    if (tracks.empty()) throw BakeError(where, "a move needs x, y, turn, scale, scale-x, scale-y or opacity");
    return tracks;
}

}  // namespace bake
