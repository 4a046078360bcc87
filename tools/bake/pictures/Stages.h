#pragma once

#include <vector>

#include "bake/core/Oven.h"
#include "bake/pictures/Order.h"

namespace bake {

// Measuring and painting are jobs of their own. When one item of a list changes, it alone is measured
// again, and the others are painted again only if that moved the frame they share.

/// Gives the pictures their frames, where those depend on what is drawn.
void measureFrames(Oven& oven, std::vector<Order>& orders);

/// What each figure takes of its canvas, on behalf of the entry `head`.
std::vector<Box> measureCrops(Oven& oven, const Line& head, const std::vector<Figure>& figures);

void paintPictures(Oven& oven, const std::vector<Order>& orders);

}  // namespace bake
