/*
 * Draws three ways for one scene to give way to another, each worked out afresh from progress().
 * The fade draws one scene at a time beneath a black quad; the other two draw the incoming scene
 * first and lay over it what is left of a photograph of the outgoing one.
 */
#include "engine/scene/Transitions.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

void TransitionFade::draw(Renderer& renderer, const DrawState& state) {
    progress() < 0.5F ? drawOutgoing(renderer, state) : drawIncoming(renderer, state);
    // Darkness is 0.5 at progress 0.25 and 1 at half way, so the swap of scenes happens under full
    // black.
    const float darkness = 1 - std::abs(2 * progress() - 1);
    renderer.draw(renderer.white(),
                  makeQuad(state.transform, Rect::of(getContentSize()), {0, 0, 0, darkness}));
}

void TransitionProgressRadialCCW::draw(Renderer& renderer, const DrawState& state) {
    const auto& picture = photographOutgoing(renderer);
    drawIncoming(renderer, state);

    // What is left of the old scene is a fan of wedges, each long enough to reach past the corners.
    constexpr int kWedges = 8;
    const Vec2 centre = getContentSize().centre();
    const auto tip = [&](int wedge) {
        // The wedges share out the turn from progress() to 1, so at 0.5 each spans a sixteenth of
        // a turn.
        const float turns = std::lerp(progress(), 1.0F, static_cast<float>(wedge) / kWedges);
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 point = centre + 2 * glm::length(centre) * Vec2(-std::sin(angle), std::cos(angle));
        return vertex(state, point, point);
    };
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const std::array corners{vertex(state, centre, centre), tip(wedge), tip(wedge + 1)};
        renderer.draw(picture, corners);
    }
}

void TransitionFadeTR::draw(Renderer& renderer, const DrawState& state) {
    const auto& picture = photographOutgoing(renderer);
    drawIncoming(renderer, state);

    constexpr int kColumns = 12;
    constexpr int kRows = 18;
    constexpr float kTileTime = 0.35F;  // the share of the transition in which one tile goes
    const Vec2 tile = getContentSize().extent() / Vec2(kColumns, kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Starts run from 0 to 0.65, where row + column is 28, so the last tile is gone just
            // at progress 1.
            const float start = (1 - kTileTime) * static_cast<float>(row + column) / (kRows + kColumns - 2);
            const float gone = std::clamp((progress() - start) / kTileTime, 0.0F, 1.0F);
            if (gone == 1) continue;
            const auto corner = [&](float x, float y) {
                const Vec2 source = (Vec2(column, row) + Vec2(x, y)) * tile;
                // Only the shown point moves, up to 0.2 of a tile on each side, so the piece
                // shrinks towards 0.6 of its size as it fades.
                const Vec2 inwards = (Vec2(0.5F) - Vec2(x, y)) * tile * (gone * 0.4F);
                return vertex(state, source, source + inwards, Tint(1 - gone));
            };
            renderer.draw(picture, Quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
}

}  // namespace engine
