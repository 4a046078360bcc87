/*
 * Describes the girl's dress-up in the shared GameContext, from which LayerMain then builds the
 * room. load sets her offsets and scale and publishes the scene; the constructor fills in
 * pictures, hooks and exits, calls describeGirl and creates the main layer last, because that
 * layer reads the context while it is constructed. createModel takes the shorter path of
 * description and figure alone. DressSceneSec writes to the same context, so a hook this scene
 * doesn't want has to be cleared rather than left.
 */
#include "screens/dress/DressScene.h"

#include "base/Modules.h"
#include "kit/state/GlobalObj.h"
#include "screens/dress/LayerMain.h"

namespace screens::dress {
using Tag = DressupTag;
namespace {

// Rows count from 1, and a bench item's tag is its row number. The pair at the end of the top and
// dress rows holds the other's tag and row, so top points to row 2 and dress to row 1; these
// numbers must follow if rows are moved. The closing string is the part's key in the outfit table.
std::shared_ptr<DressBenchRows> girlsRows() {
    const auto& bench = dress_bench();
    const auto& lists = images().dress.dress_up_layer;
    return std::make_shared<DressBenchRows>(DressBenchRows{
        {bench[1], {lists.top, Tag::Top, 36, {{Tag::Dress, 2}}}, "top"},
        {bench[2], {lists.dress, Tag::Dress, 31, {{Tag::Top, 1}}}, "dress"},
        {bench[3], {lists.shoe, Tag::Shoe, 29}, "shoe"},
        {bench[4], {lists.hair, Tag::Hair, 43}, "hair"},
        {bench[5], {lists.headwear, Tag::Headwear, 43}, "headwear"},
        {bench[6], {lists.earring, Tag::Earrings, 43}, "earring"},
        {bench[7], {lists.necklace, Tag::Necklace, 40}, "necklace"},
        {bench[8], {lists.bracelet, Tag::Bracelet, 40}, "bracelet"},
        {bench[9], {lists.handstuff, Tag::Handstuff, 41}, "handstuff"},
    });
}

/// A layout aid of the desktop preview: drag the part, and read in the log where it was let go.
void makeAdjustable(Layer& figure, const std::shared_ptr<SpriteLayer>& part, int priority) {
    if (!G::isDesktopPreview()) return;
    part->moveOnTouch = true;
    part->touchEndedHandler = [](Layer& moved, Vec2) {
        const Rect box = moved.getBoundingBox();
        cclog("position %.2f, %.2f; corner %.2f, %.2f", moved.getPosition().x, moved.getPosition().y, box.x,
              box.y);
    };
    part->setTouchPriority(priority);
    figure.addToTouchResponders(part);
}

/// Only the paint and the pupils show, over the figure's own head.
void wearFace(GameContext&, DressFigure& figure) {
    // The cast gives null both when there is no make-up layer and when it is of another type; the
    // figure then keeps its plain head, and the eyebrow becomes the part to drag.
    const auto face = std::dynamic_pointer_cast<SpriteLayer>(getGlobalInstance().m_layerMakeup);
    if (!face) return makeAdjustable(figure, figure.getChildByTag<SpriteLayer>(Tag::Eyebrow), 9999);

    // The make-up layer is one shared object, so it leaves its present parent before it joins this
    // figure. A figure that wore it earlier loses it.
    GlobalObj::detachLayer(face);
    face->getChildByTag(MakeupTag::CoverBody)->setVisible(false);
    face->setScale(0.182F);
    face->setRotation(10.8F);
    face->setPosition(G::iOSValue2<Vec2>({228.96F, 671.80F}, {280.77F, 674.82F}));
    figure.addChild(face, 30, Tag::MakeUp);
    makeAdjustable(figure, face, 999);
}

Vec2 sparkleOffset(int tag, int item) {
    using G::iOSValue2;
    if (tag == Tag::Top) return iOSValue2<Vec2>({-20, 40}, {-10, 30});
    if (tag == Tag::Dress) return iOSValue2<Vec2>({-20, -70}, {-30, -70});
    if (tag == Tag::Shoe) return iOSValue2<Vec2>({0, -20}, {-10, -20});
    // Only bracelets 2 and 3 are shifted; bracelet 4, say, falls through to {0, 0}. The two values
    // in each call are for different devices.
    if (tag == Tag::Bracelet && (item == 2 || item == 3)) return iOSValue2<Vec2>({60, -160}, {50, -160});
    if (tag == Tag::Handstuff && std::set{1, 2, 5, 7, 12}.contains(item))
        return iOSValue2<Vec2>({50, 0}, {50, 30});
    return {0, 0};
}

// The hair's z order is a parameter because the dressing room and the figure made for other
// screens use different ones. What is written here stays in the context until the next description
// replaces it.
void describeGirl(int hairZOrder) {
    const GlobalObj& game = getGlobalInstance();
    const int id = game.m_objGameData.getModelID1();
    const auto outfit = game.m_objGameData.getModelData1();
    describeModel(id, outfit, girlsRows());

    GameContext& context = getGameContextInstance();
    const DressImages& art = images().dress;
    const keyTable& hair = outfit->at("hair");
    context.currentModel = 1;
    context.m_dressTable = &art;
    context.m_scratchMakeupLayer = wearFace;
    // The eyebrow shows only while no make-up layer exists, since wearFace puts the painted face
    // over it. Hair starts from the outfit's current index, the eyebrow from its default.
    context.m_fixedPartTable = {
        {.record = art.model[id], .z = 2, .tag = Tag::Model, .visible = outfit->at("body").show},
        {.record = art.eyebrow[id][outfit->at("eyebrow").indexDefault],
         .z = 25,
         .tag = Tag::Eyebrow,
         .visible = !game.m_layerMakeup},
        {.record = art.dress_up_layer.hair[hair.index],
         .z = hairZOrder,
         .tag = Tag::Hair,
         .visible = hair.show},
    };
}

}  // namespace

void DressScene::load() {
    // The sparkle paths come again under their other name, for the dress-up's own use.
    modules().require("dressConfig.ParticlePath");
    GameContext& context = getGameContextInstance();
    context.m_modelOffsetX = G::iOSValue(-30, 0, 0);
    context.m_modelOffsetY = G::iOSValue(-20, 90, 0);
    context.m_modelScale = G::iOSValue(1, 1.2F, 1);
    scenes().publish<DressScene>(scene_dress);
}

DressScene::DressScene(const SceneData& data) : Scene(data) {
    GameContext& context = getGameContextInstance();
    context.m_dressButton = images().dress.dress_button;
    context.m_dressSiderbarTable = images().dress.sidebar;
    context.m_imgMainBg = forDevice("images/background/2_%s.png");
    // LayerMain::pick calls this ahead of sparkle, so the offset is in place when the sparkles
    // start.
    context.f_siberbarClickCallBack = [](DressFigure& figure, int tag, int item) {
        figure.m_particleOffset = sparkleOffset(tag, item);
    };
    // She steps aside for the sidebar.
    context.f_benchTouchCallBack = [](int, DressFigure& figure) {
        // The step aside is undone by the show-bench button, which puts the figure back at its
        // m_originx.
        figure.setPositionX(G::canvasCenter().x + G::iOSValue(-30, -90, 0));
    };
    // DressSceneSec sets this hook, so it is cleared here. While it is null, LayerMain::pick plays
    // a random sound on each third pick.
    context.f_siderbarModelCallBack = nullptr;
    configExits(config_scene_effects().kTransitionFade);

    getGlobalInstance().m_enterDressScene = true;
    // Has to come before newLayerMain, whose constructor reads the bench table from the context.
    describeGirl(43);
    addChild(newLayerMain());
}

std::shared_ptr<SpriteLayer> DressScene::createModel() {
    // Hair goes one step lower than in the dressing room, 42 instead of 43, and so below the
    // headwear and earrings at 43.
    describeGirl(42);
    return newLayerModel();
}

}  // namespace screens::dress
