/*
 * Stamps a brush into a render texture wherever the finger goes. With scratchOut set, reset fills
 * the texture with the picture and each stamp erases from it; otherwise the texture starts empty
 * and paintIn adds pieces of the picture cut to the brush's shape. resetBrush prepares the brush
 * for one mode, so it has to run again when scratchOut changes.
 */
#include "base/layers/ScratchLayer.h"

namespace base {

void ScratchLayer::setupScratch(bool doSetBrushSprite) {
    if (!scratchSprite) return;  // its picture would not load, which has been reported
    setContentSize(scratchSprite->getContentSize());
    if (!renderTexture) {
        renderTexture = std::make_shared<host::EnhancedRenderTexture>(getContentSize());
        renderTexture->setPosition(getContentSize().centre());
        addChild(renderTexture);
    }
    // brushSprite must be set by now, since resetBrush dereferences it.
    if (doSetBrushSprite) resetBrush(brushSprite);
}

void ScratchLayer::resetBrush(std::shared_ptr<Sprite> brush) {
    brushSprite = std::move(brush);
    // Measured once, so a brush whose size changes needs another resetBrush.
    m_brushSize = brushSprite->getBoundingBox().size();
    brushSprite->setBlendFunc(scratchOut ? engine::kBlendErase : engine::BlendFunc{});
    if (!scratchOut) m_brushTexture = std::make_unique<engine::RenderTexture>(m_brushSize);
}

void ScratchLayer::reset() {
    if (!renderTexture) return;
    renderTexture->clear();
    if (!scratchOut || !scratchSprite) return;
    scratchSprite->setPosition(getContentSize().centre());
    renderTexture->render(*scratchSprite);
}

double ScratchLayer::getPercentageTransparent(double transparentAlpha) const {
    // Without a texture the answer is 1, as if all had been rubbed away.
    return renderTexture ? renderTexture->getPercentageTransparent(transparentAlpha) : 1;
}

void ScratchLayer::doScratch() {
    if (!renderTexture || !brushSprite) return;
    if (!scratchOut) return paintIn();
    brushSprite->setPosition(scratchPoint);
    renderTexture->render(*brushSprite);
}

void ScratchLayer::paintIn() {
    if (!m_brushTexture || !scratchSprite) return;
    const auto& picture = scratchSprite->getTexture();
    const Vec2 half = m_brushSize.centre();
    // Texture rows count from the top, node points from the bottom: in a picture 200 high, y = 150
    // becomes 50. A 40 by 40 brush at x = 100 then cuts x 80 to 120 and y 30 to 70.
    const Vec2 fromTop(scratchPoint.x, picture->size().height - scratchPoint.y);
    Sprite piece({picture, Rect::between(fromTop - half, fromTop + half)});
    // Multiplies the piece by the alpha already in the target and drops the target's own colour,
    // so the brush gives only its shape.
    piece.setBlendFunc({engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero});
    piece.setPosition(half);
    brushSprite->setPosition(half);

    m_brushTexture->clear();
    // The brush must go in before the piece, which reads its alpha, and after the clear, or the
    // last stamp would show through.
    m_brushTexture->render(*brushSprite);
    m_brushTexture->render(piece);
    m_brushTexture->setPosition(scratchPoint);
    renderTexture->render(*m_brushTexture);
}

void ScratchLayer::onEnter() {
    cclog("register scratch tick callback for layer tag %d", getTag());
}

void ScratchLayer::onExit() {
    cclog("unregister scratch tick callback for layer tag %d", getTag());
    // paintIn draws nothing after this until resetBrush makes a new texture.
    m_brushTexture.reset();
}

bool ScratchLayer::onTouchBegan(Vec2 point) {
    scratchBegan = true;
    scratchPoint = convertToNodeSpace(point);
    // Stamps before the handler runs, so the handler sees the texture already changed, and the
    // stamp stays even if it refuses the touch.
    doScratch();
    return Layer::onTouchBegan(point);
}

void ScratchLayer::onTouchMoved(Vec2 point) {
    scratchPoint = convertToNodeSpace(point);
    doScratch();
    Layer::onTouchMoved(point);
}

void ScratchLayer::onTouchEnded(Vec2 point) {
    scratchBegan = false;
    Layer::onTouchEnded(point);
}

}  // namespace base
