#pragma once

#include "base/Environment.h"
#include "catalogue/Records.h"

namespace catalogue {

/// A record's corner, with the tablet's canvas centred on the running device's.
inline base::Vec2 coordinateInMap(const layoutData& record) {
    return {record.x, record.y + (G::canvasSize().height - 1024) / 2};
}

/// Where a building stands on the map.
struct BrandPosition {
    float x, y, width, height;
    float scale = 1;
};

// Every device's map is cut from one picture, standing on its bottom edge, so a building stays on its plot.

inline BrandPosition caleiPadBrandPosition(float x, float y, float width, float height) {
    return {x, y, width, height};
}

inline BrandPosition caleiPhone4BrandPosition(float x, float y, float width, float height) {
    return {x - kPhoneMargin, y, width, height};
}

inline BrandPosition caleiPhone5BrandPosition(float x, float y, float width, float height) {
    return caleiPhone4BrandPosition(x, y, width, height);
}

}  // namespace catalogue
