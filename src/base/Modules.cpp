/*
 * Runs each module's loader on the first request for its name.
 */
#include "base/Modules.h"

#include <algorithm>

#include "base/Run.h"

namespace base {

void Modules::define(const std::string& name, std::function<void()> load) {
    m_loaders[name] = std::move(load);
}

bool Modules::isLoaded(const std::string& name) const {
    return std::ranges::count(m_loaded, name) != 0;
}

void Modules::require(const std::string& name) {
    if (isLoaded(name)) return;
    const auto loader = m_loaders.find(name);
    if (loader == m_loaders.end()) throw std::runtime_error("There is no module called " + name + ".");
    // Noted before the loader runs, so modules that require each other do not recurse endlessly. A
    // loader that throws still counts as loaded.
    m_loaded.push_back(name);
    if (loader->second) loader->second();
}

Modules& modules() {
    return perRun<Modules>();
}

}  // namespace base
