/*
 * Runs the clock of a transition and draws the scene it leaves, either directly or into a texture
 * that subclasses can cut into pieces with vertex().
 */
#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

Transition::Transition(double seconds, std::shared_ptr<SceneNode> incoming)
    : m_incoming(std::move(incoming)) {
    runAction(
        actions::tween(seconds, [this](Node&) { return [this](float progress) { m_progress = progress; }; }));
}

void Transition::drawOutgoing(Renderer& renderer, const DrawState& state) const {
    if (m_outgoing) m_outgoing->visit(renderer, state);
}

const std::shared_ptr<Texture>& Transition::photographOutgoing(Renderer& renderer) {
    const glm::ivec2 size = getContentSize().extent();
    // The texture is made once, at the size of the first call, but drawn anew on each call, so the
    // outgoing scene keeps moving in it.
    if (!m_photograph) m_photograph = std::make_shared<Texture>(size.x, size.y);
    renderer.drawInto(*m_photograph, getContentSize(), [&] {
        renderer.clear(kBlack);
        drawOutgoing(renderer, {});
    });
    return m_photograph;
}

Vertex Transition::vertex(const DrawState& state, Vec2 source, Vec2 shownAt, const Tint& tint) const {
    // Texture v runs against y: a source at y = 0 gets v = 1.
    const Vec2 share = source / getContentSize().extent();
    return {apply(state.transform, shownAt), {share.x, 1 - share.y}, state.tint * tint};
}

}  // namespace engine
