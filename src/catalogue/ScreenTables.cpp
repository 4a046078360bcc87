/*
 * Builds the hand-written layout records of the home, map and selection screens and hands them out
 * through the accessors in G. Most records pass through screenRecord, which moves x for the phone
 * and keeps the tablet corner beside it. Groups are made by groupOf, which derives each member's
 * path and image from its position in the list.
 */
#include "catalogue/ScreenTables.h"

#include "base/Environment.h"

namespace catalogue {
namespace {

// Takes x as given, without the margin that screenRecord subtracts, and leaves the native corner,
// format and path at their defaults.
layoutData cornerButton(float x, std::string image) {
    return {.x = x, .y = G::iOSValue(850, 1020, 910), .width = 154, .height = 141, .image = std::move(image)};
}

layoutData inGroup(const char* table, const char* group, int number, const base::Rect& box) {
    return screenRecord(fmt::format("G::{}.{}[{}]", table, group, number), box.x, box.y, box.width,
                        box.height, fmt::format("images/{}/{}/{}.png", table, group, number));
}

Records groupOf(const char* table, const char* group, std::initializer_list<base::Rect> boxes) {
    std::vector<layoutData> records;
    // Numbers start at 1 because the size is read before the push: the second box of home.light
    // becomes G::home.light[2] with images/home/light/2.png.
    for (const base::Rect& box : boxes)
        records.push_back(inGroup(table, group, static_cast<int>(records.size()) + 1, box));
    return Records(std::move(records));
}

}  // namespace

layoutData screenRecord(const std::string& path, float x, float y, float width, float height,
                        const std::string& image) {
    // The closing bracket alone decides on a format: G::home.light[2] gets
    // images/home/light/%d.png, while G::home.title gets an empty one.
    return {
        .x = G::iOSValue2(x - kPhoneMargin, x),
        .y = y,
        .width = width,
        .height = height,
        .native_x = x,
        .native_y = y,
        .image = image,
        .format = path.ends_with(']') ? image.substr(0, image.rfind('/')) + "/%d.png" : "",
        .path = path,
    };
}

// Each key of front repeats the number given to inGroup, so change both together.
HomeTable::HomeTable()
    : front{{1, inGroup("home", "front", 1, {696, 10, 49, 49})},
            {2, inGroup("home", "front", 2, {14, 13, 53, 47})},
            {3, inGroup("home", "front", 3, {14, 13, 30, 47})},
            {5, inGroup("home", "front", 5, {0, 0, 768, 100})}},
      title(screenRecord("G::home.title", 95, 79, 589, 283, "images/home/title/1.png")),
      play(screenRecord("G::home.play", 311, 330, 175, 166, "images/home/play/1.png")),
      home_model(groupOf("home", "home_model", {{358, 0, 410, 830}, {0, 0, 508, 831}, {0, 256, 768, 710}})),
      light(groupOf("home", "light", {{0, 20, 752, 1004}, {164, 20, 604, 1004}})),
      background(screenRecord("G::home.background", 0, 0, 768, 1024, "images/home/background/1_ipad.png")) {}

MapTable::MapTable()
    : background(screenRecord("images.Map.background", 0, 0, 768, 1024, "images/Map/background/1_ipad.png")),
      home(cornerButton(20, "menu/common/home.png")),
      more(cornerButton(140, "menu/common/more.png")) {}

SelectionTable SelectionTable::withPlates() {
    // The first four brand records share this box and differ only in their image number, 1 to 4.
    constexpr base::Rect kPlate{297, 426, 159, 109};
    return {
        .brand = groupOf("selection", "brand",
                         {kPlate, kPlate, kPlate, kPlate, {110, 452, 119, 50}, {530, 452, 119, 50}}),
        .characters =
            groupOf("selection", "characters",
                    {{141, 19, 502, 914}, {47, -1, 680, 942}, {27, 43, 712, 876}, {125, 46, 544, 876}}),
        .light = screenRecord("G::selection.light", 92, 230, 646, 794, "images/selection/light/1.png"),
        .background = screenRecord("G::selection.background", 0, 0, 768, 1024,
                                   "images/selection/background/1_ipad.png"),
    };
}

}  // namespace catalogue

const catalogue::HomeTable& G::home() {
    return base::perRun<catalogue::HomeTable>();
}

const catalogue::MapTable& G::map() {
    return base::perRun<catalogue::MapTable>();
}

// Not const, unlike the other two, so that a selection screen can put in its own table.
catalogue::SelectionTable& G::selection() {
    return base::perRun<catalogue::SelectionTable>();
}
