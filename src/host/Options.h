#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host/device/Device.h"

namespace CLI {
class App;
}

namespace host {

enum class Adverts { None, House };

struct Options {
    Device device = Device::IPad;
    bool preview = false;
    Adverts adverts = Adverts::None;
    /// Empty for the bundled feed.
    std::string feedUrl;
    std::filesystem::path dataFolder;
    std::filesystem::path albumFolder;
    /// The alias of the scene to start with; empty for the game's own choice.
    std::string scene;
    std::optional<uint32_t> seed;
    /// The folder that holds assets/.
    std::filesystem::path home;

    /// With the user's own folders, and the assets that lie beside the running program.
    static Options defaults();
};

/// The home of the assets for the program at `program`. An installed program finds them in
/// ../share/primrose-parlour from its own folder, and one in a build folder's bin/ in that build folder, or
/// in the build whose assets it was configured to use.
std::filesystem::path homeOf(const std::filesystem::path& program);

/// Adds the options to `app` and reads the command line into `options`. Gives the exit status when the
/// program should stop instead, after printing the help or a complaint.
/// `sceneHelp` tells what --scene takes.
std::optional<int> parseCommandLine(CLI::App& app, Options& options, int argc, const char* const* argv,
                                    const std::string& sceneHelp = "Start with this scene");

}  // namespace host
