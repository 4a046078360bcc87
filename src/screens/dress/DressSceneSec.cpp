/*
 * Sets up the same room as DressScene, but for a partner who can himself be exchanged. Row 1 of
 * the bench holds the partners: a tap on one reaches onItemTapped, which passes it to
 * changePartner through the context's model hook, and the new outfit and hand follow. As in
 * DressScene, the context must be complete before newLayerMain runs, and createModel describes the
 * figure without building a room.
 */
#include "screens/dress/DressSceneSec.h"

#include "kit/state/GlobalObj.h"
#include "screens/dress/LayerMain.h"

namespace screens::dress {
using Tag = DressupTag;
namespace {

// Row 1 differs from the rest: its items are whole partners under the Body tag, so an item number
// there is a partner's id. Since it shifts the clothes down by one, top and dress point to each
// other as rows 2 and 3.
std::shared_ptr<DressBenchRows> partnersRows() {
    const auto& bench = dress_man_bench();
    const auto& lists = images().dress_man.dress_up_layer;
    return std::make_shared<DressBenchRows>(DressBenchRows{
        {bench[1], {images().dress_man.model, Tag::Body, 5}, "model"},
        {bench[2], {lists.top, Tag::Top, 10, {{Tag::Dress, 3}}}, "top"},
        {bench[3], {lists.dress, Tag::Dress, 10, {{Tag::Top, 2}}}, "dress"},
        {bench[4], {lists.shoe, Tag::Shoe, 31}, "shoe"},
        {bench[5], {lists.hair, Tag::Hair, 31}, "hair"},
        {bench[6], {lists.headwear, Tag::Headwear, 41}, "headwear"},
        {bench[7], {lists.handstuff, Tag::Handstuff, 42}, "handstuff"},
        {bench[8], {lists.earring, Tag::Earrings, 44}, "earring"},
        {bench[9], {lists.necklace, Tag::Necklace, 30}, "necklace"},
    });
}

Vec2 sparkleOffset(int tag, int item) {
    if (tag == Tag::Top || tag == Tag::Dress) return G::iOSValue2<Vec2>({10, 100}, {0, 120});
    if (tag != Tag::Handstuff) return {0, 0};
    if (item == 3) return {-30, 140};
    if (item == 12) return {-50, 140};
    // Items 1, 5 and 7 get {0, 140}; what is left, such as item 2, gets {0, 0}.
    return {0, item == 1 || item == 5 || item == 7 ? 140 : 0};
}

/// The new partner comes in his own clothes.
void changePartner(DressRoom& room, int id) {
    GameDatas& datas = getGlobalInstance().m_objGameData;
    // The id is stored before the outfit is fetched, so that the clothes described below are the
    // new partner's.
    datas.setModelID2(id);
    // Cuts off a greeting still playing, so that quick changes don't talk over each other.
    audio().stopAllEffects();
    audio().playEffect(sounds().tblPartner[id]);

    describeModel(id, datas.getModelData2(), room.figure().m_benchTable);
    room.SecReset();
    // The hand is a fixed part and has no row on the bench, so its picture is exchanged here by
    // itself.
    room.figure().getChildByTag<SpriteLayer>(Tag::Hand)->setSprite(
        images().dress_man.dress_up_layer.hand[id].image);
}

void onItemTapped(DressFigure& figure, int tag, int item) {
    const GameContext& context = getGameContextInstance();
    // The room is held weakly, so it is locked for the length of the call; if it is gone, only the
    // offset is set. Changing the partner comes first, and pick goes on to sparkle and putOn
    // afterwards.
    if (const auto room = context.m_layerMain.lock(); room && tag == Tag::Body)
        notify(context.f_siderbarModelCallBack, *room, item);
    figure.m_particleOffset = sparkleOffset(tag, item);
}

void describePartner() {
    const GameDatas& datas = getGlobalInstance().m_objGameData;
    const int id = datas.getModelID2();
    describeModel(id, datas.getModelData2(), partnersRows());

    GameContext& context = getGameContextInstance();
    // Body and hand share one flag, so the hand cannot be left floating alone. Its z order of 50
    // lies above the highest bench row, the earrings at 44.
    const bool isShown = datas.getModelData2()->at("model").show;
    context.currentModel = 2;
    context.m_fixedPartTable = {
        {.record = images().dress_man.model[id], .z = 5, .tag = Tag::Model, .visible = isShown},
        {.record = images().dress_man.dress_up_layer.hand[id], .z = 50, .tag = Tag::Hand, .visible = isShown},
    };
}

}  // namespace

void DressSceneSec::load() {
    GameContext& context = getGameContextInstance();
    // His offsets and scale have fields apart from hers, so loading one module doesn't disturb the
    // other's figure.
    context.m_modelSecOffsetX = G::iOSValue(-30, 40, 0);
    context.m_modelSecOffsetY = G::iOSValue(-20, 80, 30);
    context.m_modelSecScale = G::iOSValue(0.9F, 1.2F, 1.04F);
    scenes().publish<DressSceneSec>(scene_dress_sec);
}

DressSceneSec::DressSceneSec(const SceneData& data) : Scene(data) {
    GameContext& context = getGameContextInstance();
    context.m_dressButton = images().dress_man.dress_button;
    context.m_dressSiderbarTable = images().dress_man.sidebar;
    context.m_imgMainBg = forDevice("images/background/3_%s.png");
    context.f_siberbarClickCallBack = onItemTapped;
    // Cleared because DressScene sets it; he does not step aside for the sidebar.
    context.f_benchTouchCallBack = nullptr;
    // Being set, this hook also keeps LayerMain::pick from playing its random sounds.
    context.f_siderbarModelCallBack = changePartner;
    configExits(config_scene_effects().kTransitionFadeTR);

    getGlobalInstance().m_enterDressSecScene = true;
    describePartner();
    addChild(newLayerMain());
}

std::shared_ptr<SpriteLayer> DressSceneSec::createModel() {
    describePartner();
    return newLayerModel();
}

}  // namespace screens::dress
