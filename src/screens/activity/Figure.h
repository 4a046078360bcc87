#pragma once

#include "kit/state/Figures.h"
#include "screens/Screen.h"

namespace screens {

/// Builds a figure's elements into `parent`. Of two with one z order, a scratch layer lies under a picture.
void buildFigure(Layer& parent, const std::vector<itemData>& rows);

/// A room with a figure in it: what the camera takes a picture of.
std::shared_ptr<Layer> makeBackground(const std::string& image, const std::shared_ptr<Layer>& figure,
                                      int figureZOrder);

}  // namespace screens
