/*
 * Turns rows of data into a figure's elements, and sets a finished figure in a room. The two steps
 * are separate: buildFigure fills a layer that the caller owns, and makeBackground takes such a
 * layer and returns the new one around it.
 */
#include "screens/activity/Figure.h"

#include "kit/toolbox/Helper.h"

namespace screens {

void buildFigure(Layer& parent, const std::vector<itemData>& rows) {
    std::vector<LayoutItem> pictures;
    for (const itemData& row : rows) {
        if (row.isScratch) {
            // Scratch layers go in at once while pictures wait for the single layout call after
            // the loop, which is what puts a scratch layer first among equals in z order. The
            // row's touch and scale are not used for it.
            Helper::addScratchLayer(row.record.image, row.visible, nullptr, parent, row.record.corner(),
                                    row.z, row.tag);
        } else {
            pictures.push_back(from(row.record, {.z = row.z,
                                                 .tag = row.tag,
                                                 .touch = row.touch,
                                                 .scale = row.scale,
                                                 .visible = row.visible}));
        }
    }
    parent.layout(pictures);
}

std::shared_ptr<Layer> makeBackground(const std::string& image, const std::shared_ptr<Layer>& figure,
                                      int figureZOrder) {
    auto background = Layer::create();
    background->layOut({.image = image});
    figure->touchThroughTransparent = true;
    background->addResponder(figure, figureZOrder, 0);
    return background;
}

}  // namespace screens
