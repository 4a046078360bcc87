#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class Node;

/// Brings a change to the given progress: 0 at its start, 1 at its end, and beyond either under an ease.
using Change = std::function<void(float progress)>;

/// A plan of what happens to a node and when. It is a plain value: build it with engine::actions, copy it,
/// run it on as many nodes as you like.
struct Action {
    struct Step {
        Duration start{};
        Duration length{};
        /// Called when the step's time has come. A step that takes no time does its work here and returns
        /// nothing; any other notes where the node stands and returns the change to apply from there.
        std::function<Change(Node*)> begin;
    };

    /// In order of their start.
    std::vector<Step> steps;
    Duration length{};
    bool repeatsForever = false;
};

}  // namespace engine
