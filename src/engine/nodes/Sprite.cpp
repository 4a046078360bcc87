/*
 * Shows a frame, a rectangle of a texture, stretched over the node's content box. Frames count
 * rows downwards while the node's space goes up, so getInkBox and drawPart each turn the vertical
 * axis over. Both ways of creating a sprite by name answer null when there is no such picture.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
    setAnchorPoint({0.5F, 0.5F});
    setSpriteFrame(std::move(frame));
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    const auto texture = Director::get().textures().addImage(path);
    return texture ? std::make_shared<Sprite>(SpriteFrame::whole(texture)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    const auto frame = Director::get().textures().getSpriteFrame(name);
    return frame ? std::make_shared<Sprite>(*frame) : nullptr;
}

// Resets the content size to the frame's, so a size set earlier is lost, also at every step of
// animate.
void Sprite::setSpriteFrame(SpriteFrame frame) {
    m_frame = std::move(frame);
    setContentSize(m_frame.rect.size());
}

Rect Sprite::getInkBox() const {
    const Rect& frame = m_frame.rect;
    const Rect ink = intersection(m_frame.texture->drawnPart(), frame);
    if (ink.isEmpty() || frame.isEmpty()) return {};
    // The frame counts rows from the top; the node's space goes up.
    const Vec2 scale = getContentSize().extent() / frame.size().extent();
    // For a frame with rows 10 to 50 and ink in rows 20 to 45, the ink starts 50 - 45 = 5 above
    // the bottom.
    const Vec2 low{ink.x - frame.x, frame.high().y - ink.high().y};
    return {low.x * scale.x, low.y * scale.y, ink.width * scale.x, ink.height * scale.y};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    drawPart(renderer, state, {0, 0, 1, 1});
}

// The part is given in shares of the content box, from its bottom-left corner, and the same shares
// are cut from the frame, so the picture is cropped and not squeezed.
void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& part) const {
    const Vec2 size = getContentSize().extent();
    const auto toUv = [&](float x, float y) {
        return (m_frame.rect.low() + Vec2(x, 1 - y) * m_frame.rect.size().extent()) /
               m_frame.texture->size().extent();
    };
    const Rect box = Rect::between(part.low() * size, part.high() * size);
    // The low corner takes the part's upper edge, as texture rows start at the top.
    const Rect uv = Rect::between(toUv(part.x, part.high().y), toUv(part.high().x, part.y));
    renderer.draw(m_frame.texture, makeQuad(state.transform, box, state.tint, uv), m_blend);
}

Action actions::animate(const std::vector<SpriteFrame>& frames, double secondsPerFrame) {
    std::vector<Action> steps;
    steps.reserve(frames.size());
    for (const SpriteFrame& frame : frames) {
        // Each step keeps its own copy of the frame, so the caller's list need not outlive the
        // call. A node that is no Sprite makes the cast throw std::bad_cast.
        steps.push_back(tween(secondsPerFrame, [frame](Node& node) {
            dynamic_cast<Sprite&>(node).setSpriteFrame(frame);
            return Change{};
        }));
    }
    return sequence(std::move(steps));
}

}  // namespace engine
