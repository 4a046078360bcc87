#pragma once

#include "kit/state/Figures.h"
#include "kit/state/Tags.h"

namespace kit {

class MenuLayer;

/// How the two dress-up screens tell their shared implementation what to build. Each writes its values and
/// hooks here first. Nothing resets it, not even a new game.
struct GameContext : Singleton<GameContext> {
    GameContext();

    static constexpr DressupTag m_dressupTag{};
    static constexpr MakeupTag m_makeupTag{};

    // The figures' offsets from the centre of the screen, and their scales.
    float m_modelOffsetX = G::iOSValue(30, 0, 0);
    float m_modelOffsetY = G::iOSValue(-20, 20, 0);
    std::optional<float> m_modelScale;
    float m_modelSecOffsetX = G::iOSValue(-30, 0, 0);
    float m_modelSecOffsetY = G::iOSValue(-20, 30, 30);
    std::optional<float> m_modelSecScale;

    // The room.
    float m_benchOffsetY = G::iOSValue(-48, -68, -58);
    float m_benchBgPositionY = G::iOSValue2(-12, 0);
    std::string m_imgMainBg = forDevice("images/background/2_%s.png");
    std::string m_imgToolBenchBg = "images/dress/background/ipad/1_ipad.png";
    float m_imgToolBenchBgScale = tabletArtScale();
    bool m_showToolBenchBg = true;
    bool m_showSidebarBg = true;
    layoutData m_dressButton = images().dress.dress_button;
    layoutData m_dressSiderbarTable = images().dress.sidebar;

    // The model being dressed.
    /// 1 for the girl, 2 for her partner.
    std::optional<int> currentModel;
    int m_modelID = 1;
    std::shared_ptr<modelData> m_modelData;
    const DressImages* m_dressTable = nullptr;
    std::vector<itemData> m_fixedPartTable;
    std::shared_ptr<DressBenchRows> m_benchTable;
    std::weak_ptr<DressRoom> m_layerMain;
    /// Every item tapped in this run.
    int m_itemcount = 0;

    // The menu's handlers.
    std::function<void(MenuLayer& menu)> m_onForward;
    std::function<void(MenuLayer& menu)> m_onBackward;
    std::function<void(MenuLayer& menu)> m_onReset;

    /// When a figure of the girl has been built and placed.
    std::function<void(GameContext& context, DressFigure& figure)> m_scratchMakeupLayer;
    std::function<std::shared_ptr<Layer>(float width, float height)> m_createBench;

    // These are skipped while they are empty.
    /// When the figure enters, and after each reset.
    std::function<void(DressFigure& figure)> f_initModelCallBack;
    /// When another category is opened.
    std::function<void(int row, DressFigure& figure)> f_benchTouchCallBack;
    /// Before an item is put on, and after a category has been taken off.
    std::function<void(DressFigure& figure, int categoryTag, int item)> f_siberbarClickCallBack;
    std::function<void(DressFigure& figure, int categoryTag)> f_siberbarRestCallBack;
    /// When another partner is chosen. While it is set, no praise is spoken.
    std::function<void(DressRoom& room, int partnerID)> f_siderbarModelCallBack;

private:
    void initGameContext();
};

inline GameContext& getGameContextInstance() {
    return GameContext::getInstance();
}

}  // namespace kit
