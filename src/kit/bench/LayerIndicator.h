#pragma once

#include "kit/Prelude.h"

namespace kit {

/// A row of dots, one for each page, with the current page's marked.
class LayerIndicator : public Layer {
public:
    struct Placing {
        /// From the middle of the layer, and from its bottom.
        float x = 0;
        float y = G::iOSValue2(15, 100);
        Size size = G::canvasSize();
        /// The gap between two dots. Once given it holds for every row.
        std::optional<float> disX;
    };

    LayerIndicator(int pages, const Placing& placing);

    /// A page beyond the last marks the last.
    void showCurrIndicator(int page = 1);

    // These move the dots and not the layer. They put the first dot at x, and the others one gap apart.

    void setPosition(Vec2 position);
    void setPositionX(float x);
    void setPositionY(float y);
    /// The first dot's.
    std::optional<Vec2> getPosition() const;
    std::optional<float> getPositionX() const;
    std::optional<float> getPositionY() const;

private:
    struct Dot {
        std::shared_ptr<Sprite> comm_indicator;
        std::shared_ptr<Sprite> curr_indicator;

        void moveTo(Vec2 position) const;
    };

    std::vector<Dot> m_dots;
};

}  // namespace kit
