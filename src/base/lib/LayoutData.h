#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Geometry.h"

namespace base {

/// A JSON file of named items, each with x, y, width, height and z.
struct LayoutData {
    struct Item {
        float x, y, width, height;
        int z;
        int tag;
    };

    /// Throws when the file is missing or is not of that form.
    explicit LayoutData(const std::string& data_file, int baseTag = 1000);

    nlohmann::json datas;
    std::map<std::string, int> zOrders;
    std::map<std::string, engine::Vec2> positions;
    std::map<std::string, engine::Size> sizes;
    std::map<std::string, int> tags;
    std::map<std::string, Item> items;
};

}  // namespace base
