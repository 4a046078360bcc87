#pragma once

#include "engine/scene/LayerNode.h"

namespace engine {

/// A layer filled with one colour. The fill, unlike the node's colour and opacity, does not reach its
/// children.
class ColorLayer : public LayerNode {
public:
    explicit ColorLayer(Color fill) : m_fill(fill) {}
    ColorLayer(Color fill, Size size) : m_fill(fill) { setContentSize(size); }

    Color getFill() const { return m_fill; }

private:
    void draw(Renderer& renderer, const DrawState& state) override;

    Color m_fill;
};

}  // namespace engine
