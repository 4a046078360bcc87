#pragma once

#include <string>

namespace app {

/// Tells base::modules() of every module, and of what each does when it is loaded.
void defineModules();

/// What --scene takes, for the help.
std::string sceneChoices();

}  // namespace app
