#pragma once

#include <map>
#include <memory>

#include "base/Run.h"
#include "engine/scene/Node.h"

namespace base {

/// A record that a helper keeps beside a node of any class, without keeping the node alive. A dead node's
/// record can no longer be found, and is swept out when the next one is made. Made on first need, for the
/// run.
template <typename Record>
Record& marksOf(const engine::Node& node) {
    struct Table {
        std::map<std::weak_ptr<const engine::Node>, Record, std::owner_less<>> entries;
    };
    auto& entries = perRun<Table>().entries;
    const std::weak_ptr<const engine::Node> key = node.shared_from_this();
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
    return entries[key];
}

}  // namespace base
