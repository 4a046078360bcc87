#pragma once

#include "base/layers/ScrollLayer.h"
#include "kit/Prelude.h"

namespace kit {

/// A scrolling column of choices. Each new item goes above the others, so add the last choice first.
class Sidebar : public ScrollLayer {
public:
    using OnClick = std::function<void(Layer& item, Vec2 point)>;

    struct Style {
        /// The column's offset from the middle, and the gap above each item.
        float centerXOffset = 0;
        float buttonYPadding = 0;
        bool noScaleOnClick = false;
        bool noSoundOnClick = false;
    };

    Sidebar(Size size, Style style);

    void clear();
    void addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs = {});
    /// The item must be one that is placed by its centre.
    void addSubLayer(const std::shared_ptr<Layer>& item, int tag, OnClick onClick,
                     const Attributes& attrs = {});
    /// Jumps to the bottom, and after the delay scrolls up to the top.
    void scanThroughAnimate(double delay, double duration);

    /// Shrinks wide items, and gives short ones a taller slot.
    bool adapterItemSize = false;
    int totalItems = 0;
    float totalItemHeight = 0;
    std::weak_ptr<Layer> lastItemSelected;

private:
    void select(Layer& item, float scaleOrigin);
    void bringIntoView(const Layer& item);
    Vec2 topOffset() const { return {0, getContentSize().height - container->getContentSize().height}; }

    Style m_style;
    float m_selectedScaleOrigin = 1;
    ActionHandle m_scan;
};

namespace config_sidebar {

inline std::shared_ptr<Sidebar> createSidebar(Size size, Sidebar::Style style) {
    return std::make_shared<Sidebar>(size, style);
}

}  // namespace config_sidebar
}  // namespace kit
