/*
 * Checks the state that outlives a single scene: the outfits of the two models, the global game
 * object with its layouts, and the context hooks that move between scenes. The tests write to
 * shared instances fetched through accessor functions, then reset or call a hook and look at what
 * remained. Values are set away from their defaults first, otherwise a reset would prove nothing.
 */
#include <nlohmann/json.hpp>

#include "kit/menu/MenuSets.h"
#include "kit/state/GameContext.h"
#include "kit/state/GlobalObj.h"
#include "support/Playing.h"

namespace {
using namespace kit;
using namespace support;

std::pair<int, bool> worn(const std::shared_ptr<modelData>& outfit, const std::string& key) {
    return {outfit->at(key).index, outfit->at(key).show};
}

using State = InGame;

TEST_F(State, AnIdBringsItsOwnOutfitAndAResetKeepsWhatItIsTold) {
    GameDatas& datas = getGameDatasInstance();
    datas.setModelID1(2);
    datas.setModelID2(3);
    EXPECT_EQ(worn(datas.getModelData1(), "hair"), std::pair(4, true));
    EXPECT_EQ(worn(datas.getModelData1(), "earring"), std::pair(8, false));
    EXPECT_EQ(worn(datas.getModelData2(), "top"), std::pair(3, false));

    for (const char* key : {"hair", "shoe"}) {
        // Index 9 and hidden differ from the outfit's own (3, true), so a kept entry can be told
        // from a reset one.
        datas.getModelData2()->at(key).setup(9);
        datas.getModelData2()->at(key).hide();
    }
    // The listed keys keep their values and the others return to the outfit of the current id.
    // Hair stays at 9, while the first model's hair is 4.
    datas.resetModelData2({"hair", "wings"});
    EXPECT_EQ(worn(datas.getModelData2(), "hair"), std::pair(9, false)) << "his own, and not the girl's";
    EXPECT_EQ(worn(datas.getModelData2(), "shoe"), std::pair(3, true));
    datas.getModelData2()->at("hair").resetIndex();
    datas.getModelData2()->at("hair").resetShow();
    EXPECT_EQ(worn(datas.getModelData2(), "hair"), std::pair(3, true));
}

TEST_F(State, ANewGameForgetsTheOldOneButNotTheLayouts) {
    GlobalObj& game = getGlobalInstance();
    game.m_objGameData.setModelID1(4);
    game.m_showSceneID = 3;
    game.m_homeToMap = false;
    game.m_enterDressSecScene = true;
    // The global object is the only owner of this layer, so the weak pointer expires exactly when
    // initGame lets go of it.
    const std::weak_ptr<Layer> face = game.m_layerMakeup = Layer::create();
    const auto layout = game.getLayoutData("LAYOUT_MAP");

    game.initGame();
    EXPECT_EQ(worn(game.m_objGameData.getModelData1(), "hair"), std::pair(22, true));
    EXPECT_TRUE(game.isDefaultSceneID() && game.m_homeToMap && !game.m_enterDressSecScene);
    EXPECT_TRUE(face.expired());
    EXPECT_EQ(game.getLayoutData("LAYOUT_MAP"), layout);
    EXPECT_EQ(layout->at("town").at("height"), 960);
    for (const char* key : {"LAYOUT_SPA", "LAYOUT_MAKEUP", "LAYOUT_DRESS", "LAYOUT_DRESS_SEC"})
        EXPECT_TRUE(game.getLayoutData(key));
    // An unknown key gives an empty result.
    EXPECT_FALSE(game.getLayoutData("LAYOUT_MOON"));
}

TEST_F(State, TheContextsOwnHooksLeadToTheShowAndBackToTheDressUp) {
    for (const char* name : {scene_show, scene_dress}) scenes().publish<BareScene>(name);
    GameContext& context = getGameContextInstance();
    getGlobalInstance().m_showSceneID = 2;
    context.m_onForward(*add(config_menu::createDressMenu(), {0, 0}));
    // The hook does not switch at once: after 0.2 s the old scene is still current.
    wait(0.2);
    EXPECT_EQ(alias(), "scene_bare");
    wait(1);
    EXPECT_EQ(alias(), scene_show);
    EXPECT_EQ(getGlobalInstance().m_showSceneID, 1);

    // Nothing here holds this menu once the call returns, yet the scene changes later, so the
    // change may not depend on the reference.
    context.m_onBackward(*config_menu::createDressMenu());
    wait(0.9);
    EXPECT_EQ(alias(), scene_dress);
}

}  // namespace
