/*
 * Runs the game in a desktop window until the main loop ends, and turns a failure on the way into
 * a message and an error status.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ModuleTable.h"
#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/device/MainLoop.h"
#include "host/device/Window.h"

int main(int argc, char** argv) {
    host::Options options = host::Options::defaults();
    CLI::App commandLine("Primrose Parlour, a makeover game for children.", "parlour");
    if (const auto status = host::parseCommandLine(commandLine, options, argc, argv, app::sceneChoices()))
        return *status;

    try {
        // The host lives inside the try block, so it is already torn down when the handler tells
        // why the game stopped.
        host::Host device(options, host::Display::Desktop);
        device.launch(std::make_unique<app::Game>());
        host::MainLoop(device).run();
    } catch (const std::exception& error) {
        engine::log("{}", error.what());
        host::tellWhyItStopped(error.what());
        return EXIT_FAILURE;
    }
}
