/*
 * Runs the cream as a chain of touches: the tube shows the bottle, the bottle shows the dab and
 * the moving hand, and the face then takes one stroke. The skin layer is among the background's
 * touch responders only between the press on the bottle and the end of that stroke. During the
 * stroke a painter exists in m_painter and paints skin and eyelids together. Touching the tube
 * again wipes the cream and starts over.
 */
#include "screens/spa/Foundation.h"

#include "catalogue/SpaBench.h"

namespace screens::spa {
namespace {

// Counts from 1, because the values are indexes into picked_bb_cream.
enum CreamPicture { kHand = 1, kBottle, kBottlePressed, kDab };

const layoutData& picture(CreamPicture which) {
    return images().spa.bench.picked_bb_cream[which];
}

}  // namespace

// The dab and the hand are in the root layer, which keeps them out of the photo.
Foundation::Foundation(Layer& root, Layer& background, LayerModel& face, ToolLayer& tube,
                       std::shared_ptr<Sprite> brush)
    : m_background(background),
      m_face(face),
      m_tube(tube),
      m_spot(root.layOut(from(picture(kDab), {.z = 30, .tag = BBCreamSpot, .visible = false}, {0, -80}))),
      m_finger(
          root.layOut(from(picture(kHand), {.z = 31, .tag = BBCreamFinger, .visible = false}, {-70, 0}))),
      m_brush(std::move(brush)) {
    m_tube.addTouchBeganAction([this](ToolLayer&, Vec2) { offerBottle(); });
    m_bottle.tapHandler = [this](Layer&) { pressBottle(); };
    configScratch();
}

void Foundation::offerBottle() {
    // The skin may still be waiting from an earlier press, so it is taken out before the bottle is
    // offered again.
    m_background.removeFromTouchResponders(m_skin);
    m_skin.reset();
    m_eyelids.reset();
    m_tube.setSprite(spa_bench()._5_0_b.image);
    // Undoes the switching off in pressBottle, without which the bottle would work only once.
    m_bottle.isTouchEnabled = true;
    m_bottle.setVisible(true);
}

void Foundation::pressBottle() {
    audio().playEffect("sfx/common/menu-item-click.mp3");
    m_bottle.isTouchEnabled = false;  // it lies over the skin, which is to get the next touch
    m_bottle.setSprite(picture(kBottlePressed).image);
    showTips();
}

void Foundation::showTips() {
    m_spot->setVisible(true);
    m_finger->setVisible(true);
    moveFinger(true);
    m_background.addToTouchResponders(weakOf<Layer>(m_skin).lock());
}

// Goes back to the start each time, so relative moves from an interrupted round do not add up. A
// round ends at the same x, since 150 - 300 + 150 = 0, but 280 higher, hence the place at its end.
void Foundation::moveFinger(bool isMove) {
    using namespace actions;
    m_finger->stopAllActions();
    m_finger->setPosition(m_fingerStart);
    if (!isMove) return;
    m_finger->runAction(repeatForever(sequence(
        {moveBy(1, {150, 80}), moveBy(1, {-300, 80}), moveBy(1, {150, 120}), place(m_fingerStart)})));
}

void Foundation::configScratch() {
    m_skin.replace<&Layer::onTouchBegan>([this](Vec2) {
        // Without a brush no painter is made, and the moves that follow paint nothing.
        if (m_brush) m_painter.emplace(m_brush).getBrush().setOpacity(255);
        hideBottle();
        m_spot->setVisible(false);
        m_finger->setVisible(false);
        moveFinger(false);
        m_face.winkEyes(false);
        return true;
    });
    m_skin.replace<&Layer::onTouchMoved>([this](Vec2 point) {
        // The eyes are shut during the stroke, so the lids need the same cream as the skin around
        // them.
        for (ScratchLayer* layer : {&m_skin, &m_eyelids}) {
            if (m_painter && layer->scratchSprite)
                m_painter->paint(*layer->scratchSprite, *layer->renderTexture, point);
        }
    });
    m_skin.replace<&Layer::onTouchEnded>([this](Vec2) {
        m_painter.reset();
        // The voice needs more than a fifth of the skin covered: at 0.7 transparent it speaks, at
        // 0.85 it does not.
        if (m_skin.getPercentageTransparent() < 0.8) audio().playEffect(sounds().tblSpa.afterBBCream);
        m_face.winkEyes(true);
        putAway();
    });
}

// Back to the unpressed picture, ready for the next offer.
void Foundation::hideBottle() {
    m_bottle.setSprite(picture(kBottle).image);
    m_bottle.setVisible(false);
}

void Foundation::hideTips() {
    m_spot->setVisible(false);
    m_finger->setVisible(false);
    m_tube.setSprite(spa_bench()._5_0_a.image);
}

void Foundation::putAway() {
    hideTips();
    hideBottle();
    m_background.removeFromTouchResponders(m_skin);
}

}  // namespace screens::spa
