#pragma once

#include <functional>
#include <map>
#include <string>

namespace base {

/// The parts of the game by name. This is how the start, low in the program, loads what stands above it.
class Modules {
public:
    /// A module that only brings classes has nothing to do as it loads.
    void define(const std::string& name, std::function<void()> load = {});

    /// Loads the module unless that has been done. Throws for a name that nobody has defined.
    void require(const std::string& name);

    bool has(const std::string& name) const { return m_loaders.contains(name); }
    bool isLoaded(const std::string& name) const;

    /// In the order in which their loading began.
    const std::vector<std::string>& loaded() const { return m_loaded; }

private:
    std::map<std::string, std::function<void()>> m_loaders;
    std::vector<std::string> m_loaded;
};

Modules& modules();

}  // namespace base
