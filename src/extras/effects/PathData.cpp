/*
 * Reads the particle paths from a JSON file into storage obtained through perRun, from which
 * particlePaths hands them out by reference.
 */
#include "extras/effects/PathData.h"

#include <nlohmann/json.hpp>

#include "base/Run.h"
#include "engine/Director.h"

namespace extras::effects {
namespace {

constexpr const char* kFile = "particles/paths.json";

struct Paths {
    std::vector<ParPathEntry> entries;
};

// Each point is an array of x, y and z in that order. A missing key or a short array throws, which
// ends the whole load.
ParPathEntry entryOf(const nlohmann::json& entry) {
    ParPathEntry parsed{.width = entry.at("width").get<float>(), .height = entry.at("height").get<float>()};
    for (const auto& point : entry.at("path"))
        parsed.path.push_back({point.at(0).get<float>(), point.at(1).get<float>(), point.at(2).get<int>()});
    return parsed;
}

}  // namespace

const std::vector<ParPathEntry>& particlePaths() {
    return base::perRun<Paths>().entries;
}

// The screens need the data before anything else of theirs loads, so a missing file stops the start.
void loadParticlePaths() {
    const auto text = engine::Director::get().files().read(kFile);
    if (!text) throw std::runtime_error(std::string("The particle paths are missing: ") + kFile);
    // Filled apart from the shared list, so an entry that fails to parse leaves the earlier paths
    // in place.
    std::vector<ParPathEntry> entries;
    for (const auto& entry : nlohmann::json::parse(*text)) entries.push_back(entryOf(entry));
    base::perRun<Paths>().entries = std::move(entries);
}

}  // namespace extras::effects
