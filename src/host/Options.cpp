/*
 * Works out the default folders and lets the command line override them. defaults() finds the
 * assets from the running program's own path, through homeOf(). parseCommandLine() then binds each
 * option to a field of the caller's Options, so a field whose option is absent keeps the value it
 * had.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <map>

#include "engine/core/Log.h"
#include "host/net/Address.h"
#include "host/storage/UserFolders.h"

namespace host {
namespace {

constexpr int kBadOption = 2;

// The setter holds `value` by reference, so it must outlive the parse, while the choices are
// copied. The check admits only the map's keys, so at() finds its word.
template <typename Choice>
void addChoice(CLI::App& app, const std::string& name, Choice& value,
               const std::map<std::string, Choice>& choices, const std::string& help) {
    app.add_option_function<std::string>(
           name, [&value, choices](const std::string& word) { value = choices.at(word); }, help)
        ->check(CLI::IsMember(choices));
}

}  // namespace

std::filesystem::path homeOf(const std::filesystem::path& program) {
    // Drops the program's name and then its folder: /opt/game/bin/play gives /opt/game.
    std::filesystem::path prefix = program.parent_path().parent_path();
    std::filesystem::path installed = prefix / "share" / "primrose-parlour";
    // With an error code, a folder that does not exist counts as false instead of throwing.
    std::error_code absent;
    if (std::filesystem::is_directory(installed / "assets", absent)) return installed;
#ifdef PARLOUR_BAKED_HOME
    // A build that bakes no assets of its own, such as the sanitized one, plays those of the build it names.
    if (!std::filesystem::is_directory(prefix / "assets", absent)) return PARLOUR_BAKED_HOME;
#endif
    return prefix;
}

Options Options::defaults() {
    // The kernel's link names the program itself even when it was started through a link of the user's.
    std::error_code unknown;
    // If the link cannot be read, the path is empty and homeOf() looks from the working directory.
    return {
        .dataFolder = userDataFolder() / "primrose-parlour",
        .albumFolder = userPicturesFolder() / "Primrose Parlour",
        .home = homeOf(std::filesystem::read_symlink("/proc/self/exe", unknown)),
    };
}

std::optional<int> parseCommandLine(CLI::App& app, Options& options, int argc, const char* const* argv,
                                    const std::string& sceneHelp) {
    addChoice(app, "--device", options.device,
              {{"iphone4", Device::IPhone4},
               {"iphone5", Device::IPhone5},
               {"ipad", Device::IPad},
               {"android", Device::Android}},
              "The device that the game believes it runs on (default: ipad)");
    app.add_flag("--preview", options.preview, "Run that device's frame as the desktop preview");
    addChoice(app, "--adverts", options.adverts, {{"none", Adverts::None}, {"house", Adverts::House}},
              "Show no adverts (default), or the game's own");
    app.add_option("--feed-url", options.feedUrl, "Where the list of more games comes from (default: none)")
        ->type_name("URL")
        ->check([](const std::string& url) {
            // CLI11 takes an empty string as a pass and any other text as the complaint.
            return isWebAddress(url) ? "" : "must begin with http:// or https://";
        });
    app.add_option("--data-dir", options.dataFolder, "Where the game keeps its own files")
        ->type_name("FOLDER");
    app.add_option("--album-dir", options.albumFolder, "Where photos are saved")->type_name("FOLDER");
    app.add_option("--scene", options.scene, sceneHelp)->type_name("ALIAS");
    app.add_option("--seed", options.seed, "Fix the random seed")->type_name("N");

    // CLI11 reports a request for help by throwing Success, which derives from ParseError. It must
    // be caught first, or --help would be logged as an error and give 2.
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::log("{} (--help lists the options).", error.what());
        return kBadOption;
    }
}

}  // namespace host
