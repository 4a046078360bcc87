#pragma once

#include <variant>

#include "base/Scene.h"

namespace base {

struct SceneClass {
    std::function<std::shared_ptr<Scene>(const SceneData&)> create;
    /// Its key in config_preload.
    std::optional<std::string> res_flag;
};

/// What an older kind of screen module publishes: no class, only a function that builds a ready scene, which
/// the caller hands to the engine itself. switchWithScene cannot show it.
struct SceneTable {
    std::function<std::shared_ptr<engine::SceneNode>()> create;
};

/// The screens' classes by alias, which is all that one screen knows of another. The last to publish wins.
class SceneRegistry {
public:
    void publish(const std::string& alias, SceneClass sceneClass);
    void publish(const std::string& alias, SceneTable sceneTable);

    template <typename SceneType>
    void publish(const std::string& alias) {
        publish(alias, SceneClass{[](const SceneData& data) { return std::make_shared<SceneType>(data); }});
    }

    bool has(const std::string& alias) const { return m_classes.contains(alias); }
    /// Whether what the alias names now is a class, which can be constructed.
    bool hasClass(const std::string& alias) const;
    /// Throws when nothing has been published under the alias, or only a table.
    const SceneClass& at(const std::string& alias) const;
    /// Throws unless a table has been published under the alias.
    const SceneTable& table(const std::string& alias) const;
    /// The alias of the latest publication, which tells what a module has just brought.
    const std::string& lastPublished() const { return m_lastPublished; }

    /// The modules that publish an alias which the start does not load, in the order in which they load.
    void offer(const std::string& alias, const std::string& module) { m_offers[alias].push_back(module); }
    const std::vector<std::string>& offersOf(const std::string& alias) const;
    const std::map<std::string, std::vector<std::string>>& offers() const { return m_offers; }

private:
    std::map<std::string, std::variant<SceneClass, SceneTable>> m_classes;
    std::map<std::string, std::vector<std::string>> m_offers;
    std::string m_lastPublished;
};

SceneRegistry& scenes();

}  // namespace base
