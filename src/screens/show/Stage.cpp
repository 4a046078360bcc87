/*
 * Holds three backgrounds, of which the one matching m_showSceneID is visible, and two figures
 * that can be dragged and turned. Touching a figure brings it in front of the other, so each one's
 * handlers refer to its partner. The scene id is global and counts from 1, so the choice outlives
 * this layer.
 */
#include "screens/show/Stage.h"

#include "kit/state/GlobalObj.h"
#include "screens/dress/DressScene.h"
#include "screens/dress/DressSceneSec.h"

namespace screens::show {
namespace {

/// As z orders and as touch priorities.
constexpr int s_maxModelZOrder = 12;
constexpr int s_minModelZOrder = 11;

}  // namespace

LayerBackGround::LayerBackGround()
    : m_layerModel(dress::DressScene::createModel()),
      m_layerModelSec(dress::DressSceneSec::createModel()),
      m_sceneBgs{layOut({.z = 8, .tag = 200, .image = G::background().show1}),
                 layOut({.z = 7, .tag = 202, .image = G::background().show2}),
                 layOut({.z = 5, .tag = 201, .image = G::background().show3})} {
    showCurrentBackground();
    addFigure(m_layerModel, G::iOSValue<Vec2>({-90, -35}, {-105, -10}, {-120, -15}), s_maxModelZOrder,
              *m_layerModelSec);
    addFigure(m_layerModelSec, G::iOSValue<Vec2>({50, -35}, {80, -30}, {70, -35}), s_minModelZOrder,
              *m_layerModel);
}

void LayerBackGround::addFigure(const std::shared_ptr<SpriteLayer>& figure, Vec2 fromCentre, int depth,
                                Layer& other) {
    // Multiplying a scale by this flips left and right and keeps the height. Both figures start
    // out mirrored.
    const Vec2 mirror(-1, 1);
    figure->setPosition(G::canvasCenter() + fromCentre);
    figure->setScale(mirror * G::iOSValue(0.72F, 1, 1));
    figure->moveOnTouch = figure->inside = figure->touchThroughTransparentStrict = true;
    addResponder(figure, depth, depth);

    figure->touchBeganHandler = [&other](Layer& touched, Vec2) {
        touched.setZOrder(s_maxModelZOrder);
        other.setZOrder(s_minModelZOrder);
        return true;
    };
    figure->tapHandler = [&other, mirror](Layer& touched) {
        other.setTouchPriority(s_minModelZOrder);
        // A drag must not turn the figure, so only a touch that did not move flips it: -0.72
        // becomes 0.72, and back at the next tap.
        if (!touched.isTouchMoved) touched.setScale(touched.getScale() * mirror);
    };
}

void LayerBackGround::sceneStep() {
    int& id = getGlobalInstance().m_showSceneID;
    // Stays within 1 to 3: from 2 it goes to 3, and from 3 to 3 % 3 + 1 = 1.
    id = id % static_cast<int>(m_sceneBgs.size()) + 1;
    showCurrentBackground();
}

void LayerBackGround::showCurrentBackground() {
    for (int id = 0; const auto& background : m_sceneBgs)
        background->setVisible(++id == getGlobalInstance().m_showSceneID);
}

}  // namespace screens::show
