#pragma once

#include <string>

namespace host {

/// The game, as the host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Runs once, before any other hook. An exception ends the program with its message.
    virtual void start() = 0;
    virtual void applicationDidFinishLaunching() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    /// The name of the screen that the player is on.
    virtual std::string sceneAlias() const = 0;
};

}  // namespace host
