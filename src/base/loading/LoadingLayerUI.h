#pragma once

#include "base/layers/SpriteLayer.h"
#include "engine/nodes/ProgressBar.h"

namespace base {

/// A studio's loading picture, with its progress bar if it has one.
class LoadingLayer : public Layer {
public:
    enum Tag { kBackground = 10, kProgressBackground = 11, kProgress = 12 };

    std::shared_ptr<SpriteLayer> getLoadingBg() const { return getChildByTag<SpriteLayer>(kBackground); }
    std::shared_ptr<SpriteLayer> getProgressBg() const {
        return getChildByTag<SpriteLayer>(kProgressBackground);
    }
    std::shared_ptr<engine::ProgressBar> getProgressing() const {
        const auto frame = getProgressBg();
        return frame ? frame->getChildByTag<engine::ProgressBar>(kProgress) : nullptr;
    }
};

class LoadingLayerUI : public Singleton<LoadingLayerUI> {
public:
    LoadingLayerUI();

    /// Throws for a studio that has no layout.
    std::shared_ptr<LoadingLayer> getStudioLoadingLayer(const std::string& studio) const;
    void initResumeLoadingLayer(const std::string& studio);

    /// Every resume overlay shows this one layer, so that nothing has to load on the way back into the game.
    std::shared_ptr<LoadingLayer> m_layerResume;

private:
    std::map<std::string, std::function<void(LoadingLayer&)>> m_loadingLayouts;
};

inline LoadingLayerUI& config_loadingUI() {
    return LoadingLayerUI::getInstance();
}

}  // namespace base
