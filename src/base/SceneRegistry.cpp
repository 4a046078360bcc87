#include "base/SceneRegistry.h"

#include "base/Run.h"

namespace base {

void SceneRegistry::publish(const std::string& alias, SceneClass sceneClass) {
    sceneClass.create = [alias, create = std::move(sceneClass.create)](const SceneData& data) {
        auto scene = create(data);
        scene->alias = alias;
        return scene;
    };
    m_classes[alias] = std::move(sceneClass);
}

const SceneClass& SceneRegistry::at(const std::string& alias) const {
    if (!has(alias)) throw std::runtime_error("There is no scene called " + alias + ".");
    return m_classes.at(alias);
}

SceneRegistry& scenes() {
    return perRun<SceneRegistry>();
}

}  // namespace base
