/*
 * Bakes one sound file for each order in the manifests and writes the table from keys to paths.
 * All manifests are read and their keys checked before any job is handed to the oven, so a clash
 * stops the bake early. The selection narrows down the jobs but not the table.
 */
#include "bake/sound/BakeSound.h"

#include <fmt/format.h>

#include "bake/sound/Encode.h"
#include "bake/sound/Manifest.h"

namespace bake {
namespace {

using sound::Order;

nlohmann::json pathsByKey(const std::vector<Order>& orders) {
    // Remembers which order took a key first, so that the error can point to both places. A key
    // repeated within one order is refused too.
    std::map<std::string, const Order*> owners;
    auto table = nlohmann::json::object();
    for (const Order& order : orders) {
        for (const std::string& key : order.keys) {
            const auto [first, isNew] = owners.emplace(key, &order);
            if (!isNew) {
                throw BakeError(order.where, fmt::format("the key '{}' of '{}' is already taken by {}", key,
                                                         order.path, first->second->where.text()));
            }
            table[key] = order.path;
        }
    }
    return table;
}

Job jobFor(const Order& order) {
    return {.where = order.where,
            .recipe = order.recipe,
            .inputs = order.inputs,
            .outputs = {order.path},
            .run = [&order](const std::vector<std::filesystem::path>& files) {
                try {
                    sound::encode(order.render(), files.front());
                } catch (const std::exception& fault) {
                    throw sound::cannotMake(order, fault);
                }
                return nlohmann::json();
            }};
}

}  // namespace

void bakeSound(Oven& oven, const Selection& selection) {
    const std::filesystem::path folder = selection.root / "sound";
    const auto manifests = findFiles(folder, "manifest");
    // Without a manifest in the selection, neither sounds nor table are touched.
    if (std::ranges::none_of(manifests, [&](const auto& file) { return selection.covers(file); })) return;

    // Every manifest is read even for one area, so that the table stays whole.
    const std::vector<Order> orders = sound::readManifests(manifests);
    const nlohmann::json table = pathsByKey(orders);

    std::vector<Job> jobs;
    // Must loop by reference, because the jobs point at the elements of `orders`, which stays
    // alive and unchanged until `bake` returns.
    for (const Order& order : orders) {
        if (selection.covers(order.where.file)) jobs.push_back(jobFor(order));
    }
    oven.bake("Sounds", jobs);
    oven.write({folder}, "database/sounds.json", table.dump(2));
}

}  // namespace bake
