/*
 * Makes a layer fill the visible area, placed by its corner but scaled and turned about its
 * centre.
 */
#include "engine/scene/LayerNode.h"

#include "engine/Director.h"

namespace engine {

LayerNode::LayerNode() {
    setContentSize(Director::get().getVisibleSize());
    setAnchorPoint({0.5F, 0.5F});
    ignoreAnchorForPosition(true);
}

}  // namespace engine
