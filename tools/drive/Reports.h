#pragma once

#include <nlohmann/json.hpp>

#include "drive/Player.h"

namespace drive {

using Json = nlohmann::ordered_json;

Json stateOf(Player& player, const std::vector<std::string>& effectsStarted);
Json treeOf(const engine::Node& node);
/// Steps and draws that many frames to completion, and tells what they cost.
Json timeFrames(Player& player, int count);

}  // namespace drive
