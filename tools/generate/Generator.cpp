/*
 * Carries one generator from its command line to a written file, turning each standard exception
 * on the way into a message and exit status 1.
 */
#include "generate/Generator.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "generate/ScriptFileCreator.h"

namespace generate {

int runGenerator(int argc, char** argv, const char* description, const MakeInstructor& makeInstructor) {
    std::filesystem::path config = "tools/generate/config_common.json";
    CLI::App app(description);
    app.add_option(
           "--config", config,
           "The settings file whose PATH_CONFIG names the folders; relative folders are taken from the "
           "current folder")
        ->capture_default_str();
    // This macro returns from the function itself when parsing fails or help is asked for, so no
    // file is touched then.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto creator = ScriptFileCreator::New();
        // The settings are read first, and the instructor must be in place before
        // CreateScriptFile, which throws without one.
        creator->InitWithFileInstructor(makeInstructor(readPathConfig(config)));
        fmt::print("appended to {}\n", creator->CreateScriptFile().string());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace generate
