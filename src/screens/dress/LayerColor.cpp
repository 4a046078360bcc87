/*
 * A board with five paint buttons that colours one part of the figure at a time. open records the
 * part's tag and shows the board; a click then looks that tag up in the figure and tints its
 * sprite. The figure is held by reference and must outlive the palette.
 */
#include "screens/dress/LayerColor.h"

namespace screens::dress {
namespace {

constexpr Color kPaints[] = {{228, 55, 105}, {248, 124, 75}, {35, 131, 250}, {42, 226, 73}, engine::kWhite};
// The records count from 1: the paints use 1 to 5 in the order of kPaints, and the board comes
// after them. A further paint would need this moved.
constexpr int kBoard = 6;

}  // namespace

LayerColor::LayerColor(const Node& figure) : m_modelLayer(figure) {
    touchThroughTransparent = true;
    close();

    const Records& art = images().dress.color;
    layOut(from(art[kBoard], {.z = 2, .tag = 1}));
    for (int number = 1; const Color paint : kPaints) {
        const auto wire = [this, paint](ButtonLayer& button) {
            button.minClickInterval = 1;
            // The paint is fixed per button, but the part's tag is read at the click, so the same
            // buttons serve whichever part was opened last.
            button.clickHandler = [this, paint](ButtonLayer&) {
                changeImageColor({m_changeColorBigTag}, paint);
            };
        };
        layOut(from(
            art[number],
            {.class_ = classOf<ButtonLayer>, .z = 21, .tag = 10 + number, .touch = 5, .attributes = wire}));
        ++number;
    }
}

void LayerColor::changeImageColor(const std::vector<int>& tags, Color color) const {
    for (const int tag : tags) {
        const auto element = m_modelLayer.getChildByTag<SpriteLayer>(tag);
        // A part that is not worn, or has no sprite, is passed over.
        if (element && element->getSprite()) element->getSprite()->setColor(color);
    }
}

}  // namespace screens::dress
