/*
 * Keeps a growing list of tappable items in a scroll that does not snap to pages. A subclass
 * places each item at the current totalItemHeight and then calls append, which raises that total,
 * stretches the container to it and makes the item touchable. The current pick is held weakly, so
 * it does not keep a removed item alive.
 */
#include "kit/bench/ChoiceList.h"

#include "kit/bench/TapWatcher.h"

namespace kit {

ChoiceList::ChoiceList(Size size, Style style, ScrollDirection along) : m_style(style) {
    setContentSize(size);
    paginated = false;
    direction = along;
    setupScroll();
}

void ChoiceList::clear() {
    // Touch responders are registered apart from the children, so both have to go.
    container->removeAllTouchResponders();
    container->removeAllChildren();
    container->setContentSize(getContentSize());
    totalItems = 0;
    totalItemHeight = 0;
    lastItemSelected.reset();
}

void ChoiceList::addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs) {
    addSubLayer(SpriteLayer::create(image), tag, std::move(onClick), attrs);
}

// Travel across the list spoils a tap; travel along it is the scroll's.
void ChoiceList::append(const std::shared_ptr<Layer>& item, int tag, float length, const Attributes& attrs,
                        const std::function<void(Layer& tapped, Vec2 point)>& onTap) {
    totalItemHeight += length + m_style.buttonYPadding;
    ++totalItems;
    Size size = container->getContentSize();
    (direction == SCROLL_DIRECTION_VERTICAL ? size.height : size.width) = totalItemHeight;
    container->setContentSize(size);

    watchForTaps(*item, SCROLL_DIRECTION_VERTICAL, onTap);
    attrs.applyTo(*item);
    container->addChild(item, 1, tag);
    container->addToTouchResponders(item);
}

void ChoiceList::select(Layer& item, float scaleOrigin, float selectedScale) {
    if (!m_style.noScaleOnClick) {
        // Restoring first also covers a second tap on the same item: with an origin of 0.9 and a
        // growth of 1.2 it goes to 0.9 and back to 1.08.
        if (const auto previous = lastItemSelected.lock()) previous->setScale(m_selectedScaleOrigin);
        item.setScale(selectedScale * scaleOrigin);
        m_selectedScaleOrigin = scaleOrigin;
    }
    lastItemSelected = weakOf(item);
}

void ChoiceList::playClick() const {
    if (!m_style.noSoundOnClick) audio().playEffect(config_sound_effects().common_right_side_icon_click);
}

}  // namespace kit
