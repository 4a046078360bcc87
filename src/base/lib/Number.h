#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base::Number {

/// `count` different whole numbers from `min` to `max`, in the order drawn. Nothing unless at least one
/// number of the range is left over.
std::optional<std::vector<int>> getNRandomFromZone(int count, int min, int max);

/// A tag of its own for each name, counting from `baseTag`.
std::map<std::string, int> generateTagsFromZOrders(int baseTag, const std::map<std::string, int>& zOrders);

/// Logs an example of each.
void test();

}  // namespace base::Number
