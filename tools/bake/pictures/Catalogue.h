#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "bake/core/Oven.h"
#include "bake/pictures/Order.h"

namespace bake {

/// Key to record, or to list of records, for those of the measured `orders` that have a key.
nlohmann::json recordsOf(const std::vector<Order>& orders);

/// `keepOthers` is for a bake of some areas, which knows nothing of the records of the rest.
void writeCatalogue(Oven& oven, const nlohmann::json& records, bool keepOthers);

}  // namespace bake
