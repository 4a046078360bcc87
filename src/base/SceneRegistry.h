#pragma once

#include "base/Scene.h"

namespace base {

struct SceneClass {
    std::function<std::shared_ptr<Scene>(const SceneData&)> create;
    /// Its key in config_preload.
    std::optional<std::string> res_flag;
};

/// The screens' classes by alias, which is all that one screen knows of another. The last to publish wins.
class SceneRegistry {
public:
    void publish(const std::string& alias, SceneClass sceneClass);

    template <typename SceneType>
    void publish(const std::string& alias) {
        publish(alias, {[](const SceneData& data) { return std::make_shared<SceneType>(data); }});
    }

    bool has(const std::string& alias) const { return m_classes.contains(alias); }
    /// Throws when nothing has been published under the alias.
    const SceneClass& at(const std::string& alias) const;

private:
    std::map<std::string, SceneClass> m_classes;
};

SceneRegistry& scenes();

}  // namespace base
