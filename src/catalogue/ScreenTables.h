#pragma once

#include <map>
#include <optional>

#include "catalogue/Records.h"

/// Records that are written out by hand, unlike those in Images, which the baker measures.
namespace catalogue {

struct HomeTable {
    HomeTable();

    /// There is no number 4.
    std::map<int, layoutData> front;
    layoutData title;
    layoutData play;
    Records home_model;
    Records light;
    layoutData background;
};

/// `home` and `more` are the corner buttons of the selection screens.
struct MapTable {
    MapTable();

    layoutData background;
    layoutData home;
    layoutData more;
};

/// Whichever selection screen was loaded last has put its own groups here, and left the others empty.
struct SelectionTable {
    /// The table of the plate selection screen.
    static SelectionTable withPlates();

    Records brand;
    Records characters;
    std::optional<layoutData> light;
    std::optional<layoutData> background;
    /// The partner grid's four cards.
    Records partners;
};

/// A record from its corner on the tablet canvas and its size. One with a number in brackets at the end of
/// its `path` belongs to a group, and gets a format.
layoutData screenRecord(const std::string& path, float x, float y, float width, float height,
                        const std::string& image);

}  // namespace catalogue

namespace G {

const catalogue::HomeTable& home();
const catalogue::MapTable& map();
catalogue::SelectionTable& selection();

}  // namespace G
