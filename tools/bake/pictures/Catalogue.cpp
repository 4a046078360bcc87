/*
 * Makes the records that tell where each picture stands and how large it is, and merges them into
 * the catalogue in the asset folder. An order without a key gets no record. The records are built
 * from measured orders, since a picture's corner may depend on its frame.
 */
#include "bake/pictures/Catalogue.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

namespace bake {
namespace {

const std::string cataloguePath = "database/images.json";

/// The bottom-left corner, y up.
Point cornerOf(const Order& order, const Picture& picture) {
    // A given place wins, and a given size alone means the origin. Otherwise the frame's place on
    // the canvas counts: on a canvas from 0 to 100, a frame at x 20 with its bottom at 70 has its
    // corner at (20, 30).
    if (order.at) return *order.at;
    if (order.size) return {};
    const Box canvas = picture.figure.canvas();
    if (canvas.isEmpty()) return {};
    return {picture.frame->x - canvas.x, canvas.bottom() - picture.frame->bottom()};
}

nlohmann::json recordOf(const Order& order, const Picture& picture) {
    const Point corner = cornerOf(order, picture);
    const Size size = order.pixelsOf(picture);
    nlohmann::json record = {{"x", std::lround(corner.x)},
                             {"y", std::lround(corner.y)},
                             {"width", size.width},
                             {"height", size.height},
                             {"image", picture.path}};
    if (order.kind == Order::Kind::List) record["format"] = order.target();
    return record;
}

}  // namespace

nlohmann::json recordsOf(const std::vector<Order>& orders) {
    nlohmann::json records = nlohmann::json::object();
    std::map<std::string, Where> owners;
    for (const Order& order : orders) {
        if (!order.key) continue;
        onBehalfOf(order.head, [&] {
            const auto [first, isNew] = owners.emplace(*order.key, order.head.where);
            if (isNew) return;
            throw BakeError(order.head.where, fmt::format("the key '{}' is already taken by {}", *order.key,
                                                          first->second.text()));
        });
        nlohmann::json all = nlohmann::json::array();
        for (const Picture& picture : order.pictures) all.push_back(recordOf(order, picture));
        // A single picture is stored as a bare record; other kinds keep the array, even around one
        // record.
        records[*order.key] = order.kind == Order::Kind::Picture ? all.front() : all;
    }
    return records;
}

void writeCatalogue(Oven& oven, const nlohmann::json& records, bool keepOthers) {
    const std::filesystem::path file = oven.assetFolder() / cataloguePath;
    nlohmann::json catalogue;
    // With exceptions off, an absent or broken file gives a discarded value, which the next line
    // replaces with an empty object, just as it does the null of a full bake.
    if (keepOthers) catalogue = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!catalogue.is_object()) catalogue = nlohmann::json::object();
    catalogue.update(records);
    oven.write({"the catalogue"}, cataloguePath, catalogue.dump(1) + "\n");
}

}  // namespace bake
