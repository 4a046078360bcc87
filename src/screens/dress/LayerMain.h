#pragma once

#include "engine/particles/ParticleSystem.h"
#include "kit/bench/DressStrip.h"
#include "screens/activity/SlidingSidebar.h"
#include "screens/dress/LayerColor.h"
#include "screens/dress/LayerModel.h"

namespace screens::dress {

/// Either dress-up room, as the GameContext describes it. The player picks a category on the strip, which
/// then gives way to the sidebar with that category's items.
class LayerMain : public DressRoom {
public:
    LayerMain();

    void reset() override;
    void SecReset() override { m_layerModel->resetOutfit(); }
    DressFigure& figure() override { return *m_layerModel; }

    void onEnter() override;
    void onExit() override { stopOwnMusic(); }

private:
    void initBench();
    void initShowBenchButton();
    void initMenu(const std::shared_ptr<Layer>& background);
    void initEmitter();

    void toggleBench(bool on);
    void showCategories(bool on);
    void openCategory(int row);
    void pick(int row, int item);
    void blink();

    GameContext& m_context = getGameContextInstance();
    std::shared_ptr<LayerModel> m_layerModel = newLayerModel();
    std::shared_ptr<LayerColor> m_layerColor = std::make_shared<LayerColor>(*m_layerModel);
    std::shared_ptr<Layer> m_benchBackground;
    std::shared_ptr<DressStrip> m_layerBench;
    std::optional<SlidingSidebar> m_layerSidebar;
    std::shared_ptr<MenuLayer> m_layerMenu;
    std::shared_ptr<engine::ParticleSystem> m_blink;
    /// The row whose items the sidebar holds.
    std::optional<int> m_workingCategory;
};

/// A room from the context, which then knows it as m_layerMain.
std::shared_ptr<LayerMain> newLayerMain();

/// Sets the context's hooks for the menu's map button and for the strip's last button.
void configExits(const TransitionMaker& transitionToMap);

}  // namespace screens::dress
