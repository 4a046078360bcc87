#pragma once

#include "kit/bench/ChoiceList.h"

namespace extras {

using namespace base;

/// A row of choices that scrolls freely from side to side: the item sidebar laid on its side. The first
/// item is the leftmost, and a click does not scroll.
class LayerSidebarSec : public kit::ChoiceList {
public:
    LayerSidebarSec(Size size, Style style) : ChoiceList(size, style, SCROLL_DIRECTION_HORIZONTAL) {}
    static std::shared_ptr<LayerSidebarSec> create(Size size, Style style) {
        return std::make_shared<LayerSidebarSec>(size, style);
    }

    /// Fitting makes tall items at most maxItemHeight high, in slots at least minItemWidth wide.
    void addSubLayer(const std::shared_ptr<Layer>& subLayer, int tag, OnClick onClick,
                     const Attributes& attrs = {}) override;
    /// Shows the right end, then scrolls back to the left after the delay; it takes no touch meanwhile.
    void scanThroughAnimate(double delay, double duration);

    std::optional<float> maxItemHeight;
    std::optional<float> minItemWidth;
};

}  // namespace extras
