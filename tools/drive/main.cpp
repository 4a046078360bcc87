/*
 * Runs the game on a headless host under a script: the command line fills the options, the host
 * and its driver are built, the game is launched, and the driver then reads commands and writes
 * its answers to standard output. An exception on the way is logged and makes the exit status a
 * failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/ModuleTable.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    host::Options options = host::Options::defaults();
    options.seed = 1;
    std::string scriptFile;
    CLI::App commandLine("Plays Primrose Parlour from a script, with no display and on a virtual clock.",
                         "parlour-drive");
    commandLine.add_option("script", scriptFile, "A file of commands (default: standard input)")
        ->check(CLI::ExistingFile);
    if (const auto status = host::parseCommandLine(commandLine, options, argc, argv, app::sceneChoices()))
        return *status;

    try {
        host::Host device(options, host::Display::Headless);
        drive::Driver driver(device);
        device.launch(std::make_unique<app::Game>());
        std::ifstream script(scriptFile);
        // With no script named, the commands come from standard input and the unopened file stream
        // is left alone.
        driver.run(scriptFile.empty() ? std::cin : script, std::cout);
    } catch (const std::exception& error) {
        engine::log("{}", error.what());
        return EXIT_FAILURE;
    }
}
