#pragma once

#include "base/Run.h"
#include "host/Application.h"

namespace app {

/// Primrose Parlour, as the host sees it: the entry script and the application's hooks.
class Game : public host::Application {
public:
    Game();

    /// A failure is reported through the error hook and then thrown on, since nothing is left to play.
    void start() override;
    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    std::string sceneAlias() const override;

private:
    base::Run m_run;
};

}  // namespace app
