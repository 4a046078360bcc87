#pragma once

#include "base/layers/ScrollLayer.h"

namespace extras {

using namespace base;

/// A row of choices that scrolls freely from side to side: the item sidebar laid on its side. The first
/// item is the leftmost.
class LayerSidebarSec : public ScrollLayer {
public:
    using OnClick = std::function<void(Layer& item, Vec2 point)>;

    struct Style {
        /// Every item's shift up from the middle line, and the gap after each one.
        float centerXOffset = 0;
        float buttonYPadding = 0;
        bool noScaleOnClick = false;
        bool noSoundOnClick = false;
    };

    LayerSidebarSec(Size size, Style style);
    static std::shared_ptr<LayerSidebarSec> create(Size size, Style style) {
        return std::make_shared<LayerSidebarSec>(size, style);
    }

    void clear();
    void addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs = {});
    /// The item must be one that is placed by its centre.
    void addSubLayer(const std::shared_ptr<Layer>& subLayer, int tag, OnClick onClick,
                     const Attributes& attrs = {});
    /// Shows the right end, then scrolls back to the left after the delay; it takes no touch meanwhile.
    void scanThroughAnimate(double delay, double duration);

    /// Shrinks tall items, and gives narrow ones a wider slot.
    bool adapterItemSize = false;
    std::optional<float> maxItemHeight;
    std::optional<float> minItemWidth;
    int totalItems = 0;
    /// The length of the row so far, gaps included.
    float totalItemHeight = 0;
    std::weak_ptr<Layer> lastItemSelected;

private:
    void click(Layer& item, float scaleOrigin, Vec2 point, const OnClick& onClick);

    Style m_style;
    float m_selectedScaleOrigin = 1;
};

}  // namespace extras
