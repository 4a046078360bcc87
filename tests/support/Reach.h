#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "base/layers/ScrollLayer.h"
#include "engine/scene/Node.h"
#include "kit/Prelude.h"

// How the tests and the benches find their way about the real screens, as a child would.

namespace support {

/// The first node of this class below `node`, with this tag if one is given.
template <typename NodeType>
std::shared_ptr<NodeType> find(const engine::Node& node, std::optional<int> tag = std::nullopt) {
    for (const auto& child : node.getChildren()) {
        auto found = std::dynamic_pointer_cast<NodeType>(child);
        if (!found || (tag && child->getTag() != tag)) found = find<NodeType>(*child, tag);
        if (found) return found;
    }
    return nullptr;
}

/// Waits a tenth of a second at a time, closing any advert on the way, until the game is on `scene` and has
/// stayed there long enough to take touches. False if twenty seconds bring it nowhere.
template <typename Game>
bool settleOn(Game& game, const std::string& scene) {
    for (int tenths = 0, settled = 0; settled < 19; ++tenths) {
        if (tenths == 200) return false;
        game.wait(0.1);
        if (game.host.overlay().top() && game.host.overlay().top()->advert) game.host.overlay().dismiss();
        if (game.alias() == scene) ++settled;
    }
    return true;
}

/// Swipes the scroll until the item stands well inside its view; `swipe` drags from one point to another
/// and lets the scroll come to rest.
template <typename Swipe>
void scrollToShow(base::ScrollLayer& scroll, const engine::Node& item, Swipe swipe) {
    const engine::Rect view = engine::intersection(scroll.getWorldBox(), engine::Rect::of(G::canvasSize()));
    const int axis = scroll.direction;
    for (int swipes = 0; swipes < 40; ++swipes) {
        const float offCentre = (item.getWorldBox().centre() - view.centre())[axis];
        if (std::abs(offCentre) < view.size().centre()[axis] - 15) return;
        engine::Vec2 to = view.centre();
        to[axis] -= std::copysign(200.0F, offCentre);
        swipe(view.centre(), to);
    }
}

}  // namespace support
