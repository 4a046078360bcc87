/*
 * Reads the folder settings from a JSON file and checks each one before handing them back, so that
 * a caller gets either a complete PathConfig or a ConfigError.
 */
#include "generate/ConfigCommon.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace generate {

PathConfig readPathConfig(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file);
    if (!in) throw ConfigError(fmt::format("cannot read the settings file {}", name));
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        // Parse errors are rethrown as ConfigError with the file's name in front.
        throw ConfigError(fmt::format("{}: {}", name, error.what()));
    }
    // Calling value on anything but an object throws the library's own exception, hence the test.
    // A null table passes on to the loop, which then complains of CURRENT, the first key.
    const nlohmann::json table =
        settings.is_object() ? settings.value("PATH_CONFIG", nlohmann::json()) : nullptr;

    PathConfig paths;
    const std::pair<const char*, std::string*> folders[] = {
        {"CURRENT", &paths.CURRENT},
        {"EXTERN", &paths.EXTERN},
        {"LIB", &paths.LIB},
        {"SCENE", &paths.SCENE},
        {"SAMPLE_SCENE", &paths.SAMPLE_SCENE},
    };
    // Each key is paired with the field it fills, and the first bad one ends the reading.
    for (const auto& [key, folder] : folders) {
        const nlohmann::json value = table.is_object() ? table.value(key, nlohmann::json()) : nullptr;
        if (!value.is_string())
            throw ConfigError(fmt::format("{}: PATH_CONFIG.{} must name a folder", name, key));
        *folder = value.get<std::string>();
        // Without it, "lib" and "BBBBB" would make a file "libBBBBB.h" beside the folder.
        if (!folder->ends_with('/'))
            throw ConfigError(fmt::format("{}: PATH_CONFIG.{} must end in \"/\"", name, key));
    }
    return paths;
}

}  // namespace generate
