/*
 * Builds the town picture, with its moving lights and tappable buildings, and carries a tap
 * through to the next scene. The constructor lays out the lights before it animates them, then
 * adds one layer for each row of its table to m_layerModel. A tap stores its choice in the global
 * state, turns touches off, zooms the whole map and then hands over to onSelectFunc, which
 * switches the scene. The guide and the pulsing find the buildings again by tag, so the tags tie
 * the two halves together.
 */
#include "screens/map/Town.h"

#include "catalogue/Placement.h"
#include "kit/state/GlobalObj.h"

namespace screens::map {
using namespace actions;
namespace {

/// The three shows share one.
enum Tag { kSpa = 22, kMakeup, kDress, kDressSec, kShow };
// These run on to 50 and 51, clear of the 52 that addLights gives to the first light.
enum LightTag { kCarLight1 = 50, kCarLight2 };

}  // namespace

// The record is held by reference, and each touch handler keeps a copy of its Building. The tables
// behind the records must therefore outlive the map, though the array in the constructor need not.
struct LayerBackGround::Building {
    const layoutData& record;
    Tag tag;
    std::string sound;
    const char* opens;
    /// How the map moves as it grows, as shares of the canvas.
    Vec2 zoomMove;
    // Empty for a building that is not a show; a tap on one of those leaves the stored show number
    // alone.
    std::optional<int> showSceneID;
};

LayerBackGround::LayerBackGround() {
    setAnchorPoint({0, 0});
    layOut({.image = forDevice("images/map/background/1_%s.png")});
    addLights();
    createLightAction();
    createParticleLayer();

    m_layerModel->setPosition(G::canvasCenter());
    m_layerModel->touchThroughTransparent = true;
    addResponder(m_layerModel, 10, 11);

    const auto& brand = images().map.brand;
    const MapSounds& voices = sounds().tblMap;
    const Building buildings[] = {
        {brand.spa, kSpa, voices.mapSpa, scene_spa, {-0.1F, 0}},
        {brand.makeup, kMakeup, voices.mapMakeup, scene_makeup, {-0.2F, 0}},
        {brand.dressup, kDress, voices.mapDress, scene_dress, {0, -0.1F}},
        {brand.man, kDressSec, voices.mapDressSec, scene_dress_sec, {0, -0.2F}},
        {brand.scene1, kShow, voices.mapScenes[1], scene_show, {-0.1F, -0.2F}, 1},
        {brand.scene2, kShow, voices.mapScenes[2], scene_show, {-0.2F, -0.2F}, 2},
        {brand.scene3, kShow, voices.mapScenes[3], scene_show, {-0.2F, -0.1F}, 3},
    };
    for (const Building& building : buildings) addBuilding(building);
}

void LayerBackGround::addLights() {
    const Records& light = images().map.light;
    const Vec2 offset = G::iOSValue2<Vec2>({15, 112}, {0, 34});
    layOut(from(light[1], {.z = 9, .tag = 52, .scale = G::iOSValue(0.9F, 1, 1.04F)}, offset));
    layOut(from(light[2], {.z = 8, .tag = kCarLight1}, offset + G::iOSValue2<Vec2>({70, 30}, {80, 70})));
    layOut(from(light[3], {.z = 8, .tag = kCarLight2}, offset + G::iOSValue2<Vec2>({-60, 40}, {-60, 50})));
}

// Each car drives off from wherever its light stands now, and comes back there to drive off again.
void LayerBackGround::createLightAction() {
    // The start is read once, when the action is built, so addLights must have run before. One
    // round takes 0.5 + 9 + 3 = 12.5 seconds.
    for (const auto& [tag, route] :
         {std::pair{kCarLight1, Vec2(-500, -300)}, {kCarLight2, Vec2(500, -280)}}) {
        const auto car = getChildByTag(tag);
        car->runAction(
            repeatForever(sequence({place(car->getPosition()), delay(0.5), moveBy(9, route), delay(3)})));
    }
}

// Nothing is put on the particle layer; the burst goes above the buildings.
void LayerBackGround::createParticleLayer() {
    addChild(Layer::create(), 12);
    // Held still until a tap calls resetSystem, or it could burst as soon as the map appears.
    m_tapBurst->stopSystem();
    addChild(m_tapBurst, 13);
}

void LayerBackGround::addBuilding(const Building& building) {
    const layoutData& record = building.record;
    // Picks the placement function for the device first, then calls it once to turn the native
    // record into position, size and scale.
    const auto position = G::iOSValue<decltype(&caleiPadBrandPosition)>(
        caleiPhone4BrandPosition, caleiPhone5BrandPosition, caleiPadBrandPosition);
    const BrandPosition at = position(record.native_x, record.native_y, record.width, record.height);
    const auto layer = m_layerModel->layOut({.x = at.x,
                                             .y = at.y,
                                             .z = 1,
                                             .tag = building.tag,
                                             .touch = 11,
                                             .image = record.image,
                                             .size = Size{at.width, at.height},
                                             .scale = at.scale});
    layer->touchBeganHandler = [this, building](Layer& touched, Vec2 point) {
        touchBuildingAction(building, touched, point);
        return true;
    };
}

void LayerBackGround::touchBuildingAction(const Building& building, Layer& touched, Vec2 point) {
    GlobalObj& game = getGlobalInstance();
    game.m_fromMap = true;
    game.m_showSceneID = building.showSceneID.value_or(game.m_showSceneID);
    audio().playEffect(config_sound_effects().common_menu_item_click);
    audio().playEffect(building.sound);

    touched.runAction(jumpBy(0.3, {0, 0}, 20, 1));
    m_tapBurst->setPosition(convertToNodeSpace(point));
    m_tapBurst->resetSystem();

    // No second building can be tapped while the map grows, which would start another zoom and
    // another switch.
    m_layerModel->isTouchEnabled = false;
    // The action runs on the background itself, so lights and buildings grow with it. On a canvas
    // 1000 wide, a tap on the spa moves the map by -0.1 * 1000 = -100 while it grows to 1.2.
    runAction(
        sequence({spawn({scaleTo(1.1, 1.2F), moveBy(1.1, building.zoomMove * G::canvasSize().extent())}),
                  call([this, next = building.opens] { onSelectFunc(next); })}));
}

// The switch comes 1.1 + 0.75 = 1.85 seconds after the tap. Only the pointer to the name is kept
// until then, so its text must live that long.
void LayerBackGround::onSelectFunc(const char* opens) {
    m_layerModel->runAction(after(0.75, [opens] { game_app().switchWithScene(opens, {AdType::FULLAD}); }));
    m_layerModel->runAction(after(0.75, [this] { m_layerModel->isTouchEnabled = true; }));
}

void LayerBackGround::guideAction() {
    const auto spa = m_layerModel->getChildByTag<SpriteLayer>(kSpa);
    const auto picture = spa->getSprite();
    if (!picture) return;
    picture->runAction(repeatForever(sequence({delay(1), squashAndStretch({1, 1}), delay(1.5)})));

    // Both hints get a middle action of 3 seconds, so each round lasts 0.3 + 3 + 0.3 + 1.5 = 5.1
    // seconds and they fade in and out together. A new hint needs the same length to stay in step.
    const auto addHint = [&](const char* image, float height, float scale, int z, int tag,
                             const Action& whileShown) {
        auto hint = SpriteLayer::create(image);
        hint->setPosition(picture->getPosition() + Vec2(0, height));
        hint->setScale(scale);
        hint->runAction(repeatForever(sequence({fadeIn(0.3), whileShown, fadeOut(0.3), delay(1.5)})));
        spa->addChild(hint, z, tag);
        return hint->getSprite();
    };
    addHint("menu/other/02.png", 130, 0.8F, 1111, 91, jumpBy(3, {0, 0}, -100, 3));
    if (const auto bubble = addHint("menu/other/01.png", 0, 1.1F, 1110, 92, delay(3))) {
        bubble->runAction(repeatForever(sequence({scaleTo(0.05, 1.3F), scaleTo(0.125, 1.35F)})));
    }
}

// Relies on the building tags being consecutive. They run from 22 to 26, so the first pulse comes
// after 13.2 seconds and the last after 15.6, each 0.6 after the one before. The shows share a
// tag, so this starts one pulse for them.
void LayerBackGround::setBrandActions() {
    for (int tag = kSpa; tag <= kShow; ++tag) {
        if (const auto picture = m_layerModel->getChildByTag<SpriteLayer>(tag)->getSprite()) {
            runAction(after(tag * 0.6, [picture] { setBrandAction(*picture); }));
        }
    }
}

// The three scalings take 0.6 seconds, just the gap between two buildings, so one ends as the next
// begins. With the pause a round is 4.8 seconds.
void LayerBackGround::setBrandAction(Node& picture) {
    picture.runAction(
        repeatForever(sequence({scaleTo(0.2, 0.9F), scaleTo(0.2, 1.1F), scaleTo(0.2, 1.0F), delay(4.2)})));
}

}  // namespace screens::map
