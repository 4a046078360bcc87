/*
 * Keeps the state that one game passes between screens and sets it back for the next game. The
 * constructor and a later restart both go through initGame(), so they begin alike. Parsed layouts
 * are not part of that reset and stay cached for the whole run.
 */
#include "kit/state/GlobalObj.h"

#include <nlohmann/json.hpp>

#include "kit/toolbox/Helper.h"

namespace kit {
namespace {

void release(std::shared_ptr<Layer>& layer, const char* operation, const char* field) {
    cclog("-------------- call GlobalObj:%s() ----------------", operation);
    cclog("-------------- GlobalObj.%s %s ----------------", field, layer ? "release" : "is already nil");
    // Gives up only this hold on the layer; it lives on while something else shares it.
    layer.reset();
}

std::optional<std::string> layoutFile(const std::string& key) {
    if (key == "LAYOUT_SPA") return "layout/layout_spa.json";
    if (key == "LAYOUT_MAKEUP") return "layout/layout_makeup.json";
    if (key == "LAYOUT_DRESS") return "layout/layout_dress.json";
    if (key == "LAYOUT_DRESS_SEC") return "layout/layout_dressSec.json";
    if (key == "LAYOUT_MAP")
        return "layout/layout_map_" + G::iOSValue<std::string>("i4", "i5", "ipad") + ".json";
    return std::nullopt;
}

}  // namespace

GlobalObj::GlobalObj() : Singleton(globalSingletonError("GlobalObj")) {
    initGame();
}

void GlobalObj::initGame() {
    cclog("-------------- call GlobalObj:initGame() ----------------");
    // Replaces both outfits, so pointers to them fetched during the last game no longer show what
    // is worn.
    m_objGameData.initGameDatas();
    m_homeToMap = true;
    m_fromMap = m_enterDressScene = m_enterDressSecScene = false;
    resetSceneID();
    releaseMakeupLayer();
    releaseDesignLayer();
}

void GlobalObj::releaseMakeupLayer() {
    release(m_layerMakeup, "releaseMakeupLayer", "m_layerMakeup");
}

void GlobalObj::releaseDesignLayer() {
    release(m_layerDesign, "releaseDesignLayer", "m_layerDesign");
}

void GlobalObj::detachLayer(const std::shared_ptr<Node>& layer) {
    // The parent's hold ends here, so another owner, such as m_layerMakeup, must keep the layer
    // alive.
    if (layer) layer->removeFromParent(engine::Cleanup::No);
}

std::shared_ptr<const nlohmann::json> GlobalObj::getLayoutData(const std::string& key) {
    if (const auto cached = m_layoutDatas.find(key); cached != m_layoutDatas.end()) return cached->second;
    const auto file = layoutFile(key);
    const nlohmann::json data = file ? Helper::getTableByJsonFile(*file) : nullptr;
    // A failure is not cached, so the next request for that key tries the file again.
    if (data.is_null()) return nullptr;
    return m_layoutDatas[key] = std::make_shared<nlohmann::json>(data);
}

}  // namespace kit
