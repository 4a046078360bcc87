/*
 * Turns drags into stamps of a brush or eraser sprite, rendered into an off-screen canvas. The
 * start of a touch records a canvas point, and each move stamps from the new point back towards
 * the recorded one, then takes its place. Bench tools wired by configBenchTool pass through the
 * same touch methods as the finger. The flag m_beErase decides which of the two sprites is
 * stamped, so that sprite must have been set before a drag leaves a mark.
 */
#include "extras/drawing/LayerDraw.h"

#include "base/Environment.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/Quad.h"

namespace extras {

// The content size has to be set before addBackground, which reads it for its box.
LayerDraw::LayerDraw(Size size) : SpriteLayer(), m_canvas(std::make_shared<engine::RenderTexture>(size)) {
    setContentSize(size);
    m_canvas->setAnchorPoint({0.5F, 0.5F});
    m_canvas->setPosition(size.centre());
    addChild(m_canvas);
    addBackground();
}

void LayerDraw::setBrush(SpriteSource sprite) {
    m_brush = std::move(sprite.sprite);
    m_beErase = false;
}

// The tint goes to the present brush only, so a brush set later starts without it.
void LayerDraw::setBrushColor(Color color) {
    if (m_brush) m_brush->setColor(color);
    m_beErase = false;
}

void LayerDraw::setEraser(SpriteSource sprite) {
    m_eraser = std::move(sprite.sprite);
    // With this blend the sprite's shape takes away what the canvas holds instead of adding to it.
    if (m_eraser) m_eraser->setBlendFunc(engine::kBlendErase);
    m_beErase = true;
}

void LayerDraw::clearCanvas() {
    m_canvas->clear(engine::kTransparent);
    m_painted = true;
}

void LayerDraw::saveToImage(const std::string& fileName) const {
    const std::string fullPath = Director::get().files().getWritablePath() + fileName;
    cclog("===========LayerDraw:saveToImage()---->:%s", fullPath);
    if (m_canvas->saveToFile(fullPath)) {
        cclog("==========save %s Succeed!==========", fileName);
    } else {
        cclog("==========save %s Fail!==========", fileName);
    }
}

void LayerDraw::configBenchTool(ToolLayer& tool, bool isEarse, std::optional<Color> color) {
    // The tool outlives none of its actions, but the pad may go first.
    const auto weak = weakOf(*this);
    tool.addTouchBeganAction([weak, isEarse, color](ToolLayer&, Vec2 point) {
        const auto pad = weak.lock();
        if (!pad) return;
        // Erasing wins when a colour is given too. Only the flag is set here, so the eraser sprite
        // must come from setEraser. A tool with neither keeps the brush's last tint.
        if (isEarse) {
            pad->m_beErase = true;
        } else if (color) {
            pad->setBrushColor(*color);
        } else {
            pad->m_beErase = false;
        }
        pad->onTouchBegan(point);
    });
    tool.addTouchMovedAction([weak](ToolLayer& sender, Vec2) {
        if (const auto pad = weak.lock()) pad->onTouchMoved(sender.toolPoint);
    });
    tool.addTouchEndedAction([weak](ToolLayer&, Vec2 point) {
        if (const auto pad = weak.lock()) {
            pad->onTouchEnded(point);
            // Once an erasing tool is lifted, the next finger drag paints again.
            pad->m_beErase = false;
        }
    });
}

// Nothing is stamped here, so a tap without a move leaves no mark.
bool LayerDraw::onTouchBegan(Vec2 point) {
    m_posBegin = canvasPoint(point);
    return SpriteLayer::onTouchBegan(point);
}

void LayerDraw::onTouchMoved(Vec2 point) {
    stampTowards(canvasPoint(point));
    SpriteLayer::onTouchMoved(point);
}

void LayerDraw::onTouchEnded(Vec2 point) {
    m_posBegin = canvasPoint(point);
    SpriteLayer::onTouchEnded(point);
}

// The canvas and the painted flag survive leaving the scene, but the sprites do not: a pad shown
// again needs setBrush before it draws.
void LayerDraw::onExit() {
    m_brush.reset();
    m_eraser.reset();
    SpriteLayer::onExit();
}

// With the canvas at the pad's centre, as the constructor puts it, the correction is zero. If the
// canvas is moved 10 to the right, a touch at x 110 on the pad becomes 100.
Vec2 LayerDraw::canvasPoint(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - (m_canvas->getPosition() - getContentSize().centre());
}

// The stamps run from the new point back towards the old one, a unit apart, and stop short of it, so that
// the old point, already stamped by the move before, is not stamped twice.
void LayerDraw::stampTowards(Vec2 point) {
    // The start moves on even when nothing is stamped, so a brush set later does not draw a line
    // from an old point.
    const Vec2 previous = std::exchange(m_posBegin, point);
    const auto& stamp = m_beErase ? m_eraser : m_brush;
    const float distance = glm::distance(point, previous);
    if (!stamp || distance <= 1) return;

    engine::Random& random = Director::get().random();
    // From (0, 0) to (10, 0) the distance is 10 and i runs from 0 to 9, giving stamps at x 10, 9
    // and so on down to 1. The check above also keeps the division from meeting a zero distance.
    for (int i = 0; static_cast<float>(i) <= distance - 1; ++i) {
        stamp->setPosition(point + (previous - point) * (static_cast<float>(i) / distance));
        if (!m_beErase) {
            // Each brush stamp gets its own turn and a scale between 0.5 and 0.625, in steps of
            // 0.025. The eraser keeps the turn and scale it came with.
            stamp->setRotation(static_cast<float>(random.whole(0, 359)));
            stamp->setScale(0.5F + static_cast<float>(random.whole(0, 5)) / 40);
        }
        m_canvas->render(*stamp);
    }
    m_painted = true;
}

void LayerDraw::addBackground() {
    if (!G::isDesktopPreview() || m_layerColorBackground) return;
    m_layerColorBackground = std::make_shared<engine::ColorLayer>(Color{0, 0, 255, 50}, getContentSize());
    m_layerColorBackground->setVisible(false);
    addChild(m_layerColorBackground, -999);
}

// Outside the desktop preview the box is never made, and this does nothing.
void LayerDraw::showLayerColor(bool show) {
    if (m_layerColorBackground) m_layerColorBackground->setVisible(show);
}

}  // namespace extras
