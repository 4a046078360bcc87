#pragma once

#include "base/Prelude.h"

namespace base {

class Layer;
struct LayoutItem;

/// Makes a layer of some class. It is given the record, for a class that needs its picture as it is made.
using LayerClass = std::shared_ptr<Layer> (*)(const LayoutItem& item);

template <typename LayerType>
std::shared_ptr<Layer> classOf(const LayoutItem&) {
    return std::make_shared<LayerType>();
}

/// A function that sets members of a new layer. It takes the layer as the class that it really is.
class Attributes {
public:
    Attributes() = default;
    template <typename Function>
    Attributes(Function function) : m_apply(adapted(std::function(std::move(function)))) {}

    void applyTo(Layer& layer) const { notify(m_apply, layer); }

private:
    template <typename LayerType>
    static std::function<void(Layer&)> adapted(std::function<void(LayerType&)> function) {
        return [function](auto& layer) { function(dynamic_cast<LayerType&>(layer)); };
    }

    std::function<void(Layer&)> m_apply;
};

inline constexpr int kNoTouch = -1;

/// One child of a layer, as data.
struct LayoutItem {
    /// SpriteLayer unless another is named.
    LayerClass class_ = nullptr;
    /// The bottom-left corner of the child's scaled box.
    float x = 0;
    float y = 0;
    int z = 0;
    int tag = 0;
    /// The child's touch priority. Below 0 it takes no touches.
    int touch = kNoTouch;

    /// Only a plain SpriteLayer or ButtonLayer is given the picture.
    std::string image;
    std::string spriteFrameName;
    std::optional<Size> size;
    float scale = 1;
    std::optional<Color> color;
    /// Of a plain SpriteLayer's picture.
    std::optional<uint8_t> opacity;
    bool visible = true;

    /// Gives the child's position itself, in place of x and y.
    std::function<Vec2(Layer& parent, Layer& child)> xy;
    /// Makes x and y the position itself.
    bool ignore_half_size = false;

    /// Applied once the child has been added, and before its own children are.
    Attributes attributes;
    std::vector<LayoutItem> layout;
    std::function<std::vector<LayoutItem>(Size childSize)> layoutEx;
};

}  // namespace base
