#pragma once

#include "base/layers/ScrollLayer.h"
#include "kit/Prelude.h"

namespace kit {

/// A free scroll of choices, each tapped to pick it: what the item sidebar and the horizontal strip share.
class ChoiceList : public ScrollLayer {
public:
    using OnClick = std::function<void(Layer& item, Vec2 point)>;

    struct Style {
        /// The items' offset from the middle line, and the gap after each one.
        float centerXOffset = 0;
        float buttonYPadding = 0;
        bool noScaleOnClick = false;
        bool noSoundOnClick = false;
    };

    ChoiceList(Size size, Style style, ScrollDirection along);

    void clear();
    void addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs = {});
    /// The item must be one that is placed by its centre.
    virtual void addSubLayer(const std::shared_ptr<Layer>& item, int tag, OnClick onClick,
                             const Attributes& attrs = {}) = 0;

    /// Fits items that are too large, and gives small ones a larger slot.
    bool adapterItemSize = false;
    int totalItems = 0;
    /// The length of the list so far, gaps included, whichever way it runs.
    float totalItemHeight = 0;
    std::weak_ptr<Layer> lastItemSelected;

protected:
    /// Takes the item in as the last of the list, with the handlers that pick it.
    void append(const std::shared_ptr<Layer>& item, int tag, float length, const Attributes& attrs,
                const std::function<void(Layer& tapped, Vec2 point)>& onTap);
    /// Shrinks the previous pick back and grows this one, unless the style says not to.
    void select(Layer& item, float scaleOrigin, float selectedScale);
    void playClick() const;

    const Style m_style;

private:
    float m_selectedScaleOrigin = 1;
};

}  // namespace kit
