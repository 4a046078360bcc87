#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// The developer's own settings, kept in config_common.json.
namespace generate {

/// Where new files go. A file name is appended to a folder as it stands, so each one ends in "/".
struct PathConfig {
    std::string CURRENT;
    std::string EXTERN;
    std::string LIB;
    std::string SCENE;
    std::string SAMPLE_SCENE;
};

struct ConfigError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads the "PATH_CONFIG" table of a settings file. Throws ConfigError, naming the file, when the file
/// cannot be read or a folder is missing or does not end in "/".
PathConfig readPathConfig(const std::filesystem::path& file);

}  // namespace generate
