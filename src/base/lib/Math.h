#pragma once

#include "base/Prelude.h"

namespace base {

/// Shifts a row of nodes sideways, together, so that they keep `borderWidth` from the edges of the screen.
void SetAlignmentX(const std::vector<std::shared_ptr<Node>>& nodes, float borderWidth);

/// Where the node's anchor is in the world.
inline Vec2 CenterToWorldSpace(const Node& node) {
    return node.convertToWorldSpace(node.getAnchorPoint() * node.getContentSize().extent());
}

}  // namespace base
