#pragma once

namespace app {

/// Tells base::modules() of every module, and of what each does when it is loaded.
void defineModules();

}  // namespace app
