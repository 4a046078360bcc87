/*
 * Reads a JSON file of named items into one map for each property, then joins these with a
 * generated tag into `items`. A missing field makes `at` throw, so no half-filled object is left.
 */
#include "base/lib/LayoutData.h"

#include "base/lib/Number.h"
#include "host/Utils.h"

namespace base {

LayoutData::LayoutData(const std::string& data_file, int baseTag)
    : datas(nlohmann::json::parse(host::Utils::getFileData(data_file).getData())) {
    for (const auto& [name, item] : datas.items()) {
        zOrders[name] = item.at("z");
        positions[name] = {item.at("x").get<float>(), item.at("y").get<float>()};
        sizes[name] = {item.at("width"), item.at("height")};
    }
    // Tags follow the order of the names, not of z: from 1000, "a" at z 5 gets 1000 and "b" at z 1
    // gets 1001.
    tags = Number::generateTagsFromZOrders(baseTag, zOrders);
    for (const auto& [name, tag] : tags) {
        items[name] = {positions[name].x,  positions[name].y, sizes[name].width,
                       sizes[name].height, zOrders[name],     tag};
    }
}

}  // namespace base
