#pragma once

#include "kit/bench/ChoiceList.h"

namespace kit {

/// A scrolling column of choices. Each new item goes above the others, so add the last choice first.
class Sidebar : public ChoiceList {
public:
    Sidebar(Size size, Style style) : ChoiceList(size, style, SCROLL_DIRECTION_VERTICAL) {}

    void addSubLayer(const std::shared_ptr<Layer>& item, int tag, OnClick onClick,
                     const Attributes& attrs = {}) override;
    /// Jumps to the bottom, and after the delay scrolls up to the top.
    void scanThroughAnimate(double delay, double duration);

private:
    void bringIntoView(const Layer& item);
    Vec2 topOffset() const { return {0, getContentSize().height - container->getContentSize().height}; }

    ActionHandle m_scan;
};

namespace config_sidebar {

inline std::shared_ptr<Sidebar> createSidebar(Size size, Sidebar::Style style) {
    return std::make_shared<Sidebar>(size, style);
}

}  // namespace config_sidebar
}  // namespace kit
