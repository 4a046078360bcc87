#pragma once

#include <nlohmann/json_fwd.hpp>

#include "kit/Prelude.h"
#include "kit/state/GameDatas.h"

namespace kit {

/// Carries one game from screen to screen. None of it outlasts the run.
class GlobalObj : public Singleton<GlobalObj> {
public:
    GlobalObj();

    /// Starts a new game.
    void initGame();

    void resetSceneID() { m_showSceneID = m_defaultSceneID; }
    bool isDefaultSceneID() const { return m_showSceneID == m_defaultSceneID; }
    int getDefaultSceneID() const { return m_defaultSceneID; }

    void releaseMakeupLayer();
    void releaseDesignLayer();
    /// Takes a kept layer off its parent with its actions intact, ready for another screen.
    static void detachLayer(const std::shared_ptr<Node>& layer);

    /// The layout file that a key such as "LAYOUT_SPA" names, read once. Nothing for any other key.
    std::shared_ptr<const nlohmann::json> getLayoutData(const std::string& key);

    GameDatas& m_objGameData = getGameDatasInstance();
    /// The show's background, from 1 to 3.
    int m_showSceneID = m_defaultSceneID;
    /// The made-up face and the designed card, kept alive between the screens that show them.
    std::shared_ptr<Layer> m_layerMakeup;
    std::shared_ptr<Layer> m_layerDesign;

    /// The map has not been left yet in this game.
    bool m_homeToMap = true;
    bool m_fromMap = false;
    bool m_enterDressScene = false;
    bool m_enterDressSecScene = false;

private:
    static constexpr int m_defaultSceneID = 1;

    std::map<std::string, std::shared_ptr<const nlohmann::json>> m_layoutDatas;
};

inline GlobalObj& getGlobalInstance() {
    return GlobalObj::getInstance();
}

}  // namespace kit
