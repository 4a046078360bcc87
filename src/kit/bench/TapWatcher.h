#pragma once

#include "base/layers/ScrollLayer.h"

namespace kit {

/// Gives a scroll's item the handlers that call `onTap` at the end of each touch, unless the finger travelled
/// too far along the scroll while the item itself held it.
inline void watchForTaps(base::Layer& item, base::ScrollDirection axis,
                         const std::function<void(base::Layer& item, base::Vec2 point)>& onTap) {
    struct Travel {
        float total = 0;
        float last = 0;
    };
    const auto travel = std::make_shared<Travel>();
    item.touchBeganHandler = [=](base::Layer&, base::Vec2 point) {
        *travel = {0, point[axis]};
        return true;
    };
    item.touchMovedHandler = [=](base::Layer&, base::Vec2 point) {
        *travel = {travel->total + std::abs(point[axis] - travel->last), point[axis]};
    };
    item.touchEndedHandler = [=](base::Layer& sender, base::Vec2 point) {
        if (travel->total <= G::iOSValue2(20, 40)) onTap(sender, point);
    };
}

}  // namespace kit
