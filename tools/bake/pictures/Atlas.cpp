/*
 * Packs the parts of a skeleton into one sheet. Each part is measured and its box grown by the
 * rim, the boxes are laid on shelves, and the description and frame list are written at once,
 * while the sheet itself goes back to the caller as an order still to be painted. Crops, places
 * and parts share one index throughout, so their order must not change.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "bake/pictures/Stages.h"

namespace bake {
namespace {

/// A clear rim keeps a part's edge smooth when it turns, and the gap keeps neighbours out when it shrinks.
constexpr double rim = 1;
constexpr double gap = 4;

/// Each part's box on the canvas.
std::vector<Box> cropsOf(Oven& oven, const Skeleton& skeleton) {
    std::vector<Figure> figures;
    for (const Skeleton::Part& part : skeleton.parts) figures.push_back(part.figure);
    std::vector<Box> crops = measureCrops(oven, skeleton.head, figures);
    for (size_t n = 0; n < crops.size(); ++n) {
        if (crops[n].isEmpty()) throw BakeError(skeleton.parts[n].where, "this draws nothing on its canvas");
        crops[n] = crops[n].grown(rim);
    }
    return crops;
}

/// Moves the boxes onto shelves, tallest first, in a sheet that is roughly square.
std::vector<Box> shelved(std::vector<Box> boxes) {
    // Sorting pointers leaves the boxes themselves in their order, so that the caller can still
    // match box n to part n.
    std::vector<Box*> byHeight;
    double area = 0;
    for (Box& box : boxes) {
        byHeight.push_back(&box);
        area += (box.width + gap) * (box.height + gap);
    }
    std::ranges::stable_sort(byHeight, std::greater{}, &Box::height);

    // The factor leaves room for what shelves waste. One box of 10 by 10 counts as 14 by 14 with
    // its gaps, which gives a width of 16.8.
    const double width = 1.2 * std::sqrt(area);
    Point next;
    double bottom = 0;
    for (Box* box : byHeight) {
        // The test for next.x matters to the first box: if it is wider than the sheet, it still
        // starts at the top and not one gap below.
        if (next.x > 0 && next.x + box->width > width) next = {0, bottom + gap};
        *box = {next.x, next.y, box->width, box->height};
        next.x = box->right() + gap;
        bottom = std::max(bottom, box->bottom());
    }
    return boxes;
}

// A property list with the texture's path and, for each frame, the array x, y, width, height. The
// map sorts the frames by name, so equal input gives equal text.
std::string frameList(const std::string& image, const std::map<std::string, Box>& frames) {
    const auto member = [](pugi::xml_node dictionary, const std::string& key, const char* type) {
        dictionary.append_child("key").text() = key.c_str();
        return dictionary.append_child(type);
    };
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("plist").append_child("dict");
    member(root, "texture", "string").text() = image.c_str();
    const pugi::xml_node list = member(root, "frames", "dict");
    for (const auto& [name, box] : frames) {
        pugi::xml_node numbers = member(list, name, "array");
        for (const double number : {box.x, box.y, box.width, box.height})
            numbers.append_child("integer").text() = int(number);
    }
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

}  // namespace

Order packAtlas(Oven& oven, const Skeleton& skeleton) {
    const std::vector<Box> crops = cropsOf(oven, skeleton);
    const std::vector<Box> places = shelved(crops);

    Picture sheet{.path = std::filesystem::path(skeleton.atlasPath).replace_extension(".png"),
                  .frame = Box{}};
    nlohmann::json description = skeleton.description;
    std::map<std::string, Box> frames;
    for (size_t n = 0; n < crops.size(); ++n) {
        const Skeleton::Part& part = skeleton.parts[n];
        // The game keeps the frames of all atlases under one roof.
        const std::string name = fmt::format("{}:{}/{}", skeleton.atlasPath, part.skin, part.slot);
        frames[name] = places[n];
        // The position is the crop's bottom-left corner as seen from the pivot, with y turned
        // upwards. A crop at x 10 with its bottom at 50 and a pivot at (30, 40) gives (-20, -10).
        description["skins"][part.skin][part.slot] = {
            {"frame", name}, {"position", {crops[n].x - part.pivot.x, part.pivot.y - crops[n].bottom()}}};
        // The clip takes the rim off again, so the rim stays clear, while the mapping moves the
        // whole crop, rim included, to its place.
        sheet.figure.parts.push_back({.parts = {part.figure},
                                      .clip = crops[n].grown(-rim),
                                      .transform = Matrix::mapping(crops[n], places[n])});
        sheet.frame = sheet.frame->united(places[n]);
    }
    oven.write(skeleton.head.where, skeleton.path(), description.dump() + "\n");
    oven.write(skeleton.head.where, skeleton.atlasPath, frameList(sheet.path, frames));
    return {.head = skeleton.head, .pictures = {std::move(sheet)}};
}

}  // namespace bake
