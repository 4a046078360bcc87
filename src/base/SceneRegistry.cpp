/*
 * Keeps the published scenes by alias in one map, each as a class or a table, so publishing either
 * kind displaces the other under that alias. Publishing wraps the create function so that the
 * scenes it builds carry their alias. Callers fetch with at or table, which throw when the kind
 * does not match.
 */
#include "base/SceneRegistry.h"

#include "base/Run.h"

namespace base {

void SceneRegistry::publish(const std::string& alias, SceneClass sceneClass) {
    // The capture moves the old create out before the assignment puts the wrapper in its place, so
    // the wrapper calls the original.
    sceneClass.create = [alias, create = std::move(sceneClass.create)](const SceneData& data) {
        auto scene = create(data);
        scene->alias = alias;
        return scene;
    };
    m_classes[alias] = std::move(sceneClass);
    m_lastPublished = alias;
}

void SceneRegistry::publish(const std::string& alias, SceneTable sceneTable) {
    sceneTable.create = [alias, create = std::move(sceneTable.create)] {
        auto scene = create();
        // A table may build a bare engine scene, which has no alias to set; the cast then gives
        // null and the scene passes unchanged.
        if (auto* plain = dynamic_cast<PlainScene*>(scene.get())) plain->alias = alias;
        return scene;
    };
    m_classes[alias] = std::move(sceneTable);
    m_lastPublished = alias;
}

bool SceneRegistry::hasClass(const std::string& alias) const {
    const auto found = m_classes.find(alias);
    return found != m_classes.end() && std::holds_alternative<SceneClass>(found->second);
}

// The reference points into the map, and publishing the alias again overwrites what it refers to.
// A caller that needs the class later must copy it.
const SceneClass& SceneRegistry::at(const std::string& alias) const {
    if (!has(alias)) throw std::runtime_error("There is no scene called " + alias + ".");
    if (!hasClass(alias))
        throw std::runtime_error(alias + " offers only create, and no class that could be constructed.");
    return std::get<SceneClass>(m_classes.at(alias));
}

const SceneTable& SceneRegistry::table(const std::string& alias) const {
    const auto found = m_classes.find(alias);
    if (found == m_classes.end() || !std::holds_alternative<SceneTable>(found->second))
        throw std::runtime_error("There is no scene table called " + alias + ".");
    return std::get<SceneTable>(found->second);
}

const std::vector<std::string>& SceneRegistry::offersOf(const std::string& alias) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<std::string> kNone;
    const auto found = m_offers.find(alias);
    return found == m_offers.end() ? kNone : found->second;
}

SceneRegistry& scenes() {
    return perRun<SceneRegistry>();
}

}  // namespace base
