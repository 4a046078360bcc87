/*
 * Lists the scene's layers afresh for each new touch or back key and tries them from the front.
 * The first handler to answer true to Began makes its layer the holder, which alone hears the rest
 * of that touch. The holder is kept weakly, so a touch whose layer has died simply ends unheard.
 */
#include "engine/scene/InputDispatcher.h"

namespace engine {
namespace {

using Layers = std::vector<std::shared_ptr<LayerNode>>;

void collectFrontToBack(Node& node, Layers& layers) {
    const auto& children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        collectFrontToBack(**child, layers);
    if (auto layer = std::dynamic_pointer_cast<LayerNode>(node.shared_from_this()))
        layers.push_back(std::move(layer));
}

// Holds shared pointers, so that the layers outlive whatever the handlers remove during the loop.
Layers layersOf(SceneNode& scene) {
    Layers layers;
    collectFrontToBack(scene, layers);
    return layers;
}

}  // namespace

void InputDispatcher::touch(SceneNode* scene, TouchPhase phase, Vec2 point) {
    if (phase != TouchPhase::Began) {
        const auto holder = m_holder.lock();
        // Let go of before delivery, so a handler that calls back in cannot hear the end twice.
        if (phase != TouchPhase::Moved) m_holder.reset();
        if (holder) deliver(*holder, phase, point);
    } else if (scene) {
        for (const auto& layer : layersOf(*scene)) {
            if (!deliver(*layer, phase, point)) continue;
            m_holder = layer;
            return;
        }
    }
}

bool InputDispatcher::deliver(const LayerNode& layer, TouchPhase phase, Vec2 point) {
    const auto handler = layer.m_touchHandler;  // a copy, since a handler may replace itself
    return layer.isOnStage() && handler && handler(phase, point);
}

void InputDispatcher::backKey(SceneNode& scene) {
    for (const auto& layer : layersOf(scene)) {
        if (const auto handler = layer->m_backKeyHandler) return handler();
    }
}

}  // namespace engine
