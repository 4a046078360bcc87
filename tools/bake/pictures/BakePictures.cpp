/*
 * Reads the selected areas into orders, then takes them through packing, measuring, recording and
 * painting, and writes the catalogue. Proofs are collected along the way but are painted only when
 * there is an oven for sheets. That part comes last, as the contact sheets refer to the pictures
 * painted before it.
 */
#include "bake/pictures/BakePictures.h"

#include "bake/pictures/Atlas.h"
#include "bake/pictures/Catalogue.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/Stages.h"

namespace bake {
namespace {

// Skeletons wait here until all entries are read; packing then turns each into one more order
// among the assets.
struct Orders {
    std::vector<Order> assets;
    std::vector<Order> proofs;
    std::vector<Skeleton> skeletons;
};

/// Names are worked out even if nothing uses them yet, so that a mistake shows where it is made.
void read(const Entry& entry, Composer& composer, Orders& orders) {
    const auto& [where, indented, words] = entry.head;
    if (words.size() < 2) throw BakeError(where, "a name or a path must follow");
    if (words[0] == "palette") {
        composer.palette(where, words[1]);
    } else if (words[0] == "transform") {
        composer.transform(where, words[1]);
    } else if (words[0] == "look" || words[0] == "set") {
        composer.named(where, words[1]);
    } else if (words[0] == "skeleton") {
        orders.skeletons.push_back(readSkeleton(entry, composer));
    } else {
        // Any other first word is left to readOrder to accept or refuse.
        Order order = readOrder(entry, composer);
        (order.kind == Order::Kind::Proof ? orders.proofs : orders.assets).push_back(std::move(order));
    }
}

void addPictures(ContactSheet& sheet, const Order& order, const Oven& oven) {
    for (const Picture& picture : order.pictures) {
        const auto add = [&](const std::string& path) {
            sheet.items.push_back({oven.assetFolder() / path, path, order.pixelsOf(picture)});
        };
        add(picture.path);
        if (picture.shadowPath) add(*picture.shadowPath);
    }
}

void bakeSheets(Oven& sheets, const Oven& oven, const std::vector<Area>& areas, Orders& orders) {
    // Proofs go through the same stages as assets, but in the sheets' oven. They must be painted
    // before the layout below, which shows the proofs that are series.
    measureFrames(sheets, orders.proofs);
    paintPictures(sheets, orders.proofs);

    std::vector<Job> jobs;
    for (const Area& area : areas) {
        // A proof may have the name of its area.
        const bool taken = std::ranges::count(orders.proofs, area.name, &Order::target) > 0;
        ContactSheet sheet{{area.manifest}, taken ? area.name + "-assets" : area.name, 384};
        for (const Order& order : orders.assets) {
            if (order.head.where.file == area.manifest) addPictures(sheet, order, oven);
        }
        std::ranges::move(sheet.jobs(), std::back_inserter(jobs));
    }
    for (const Order& proof : orders.proofs) {
        // A proof that is no series is a finished picture already and needs no sheet.
        if (!proof.isSeries) continue;
        ContactSheet sheet{proof.head.where, proof.target(), 740};
        addPictures(sheet, proof, sheets);
        std::ranges::move(sheet.jobs(), std::back_inserter(jobs));
    }
    sheets.bake("Laying out sheets", jobs);
}

}  // namespace

void bakePictures(Oven& oven, const Selection& selection, Oven* sheets) {
    const Manifests manifests(selection);
    // If a partial bake selects nothing here, the catalogue is left alone. A full one goes on even
    // without areas, so that the catalogue is still written anew.
    if (manifests.selected().empty() && !selection.isEverything()) return;

    Composer composer(manifests);
    Orders orders;
    for (const Area& area : manifests.selected()) {
        for (const Entry& entry : area.entries)
            onBehalfOf(entry.head, [&] { read(entry, composer, orders); });
    }
    for (const Skeleton& skeleton : orders.skeletons) orders.assets.push_back(packAtlas(oven, skeleton));
    measureFrames(oven, orders.assets);
    // Records need the measured frames, so they come after measuring. Coming before painting, they
    // bring out a key used twice before that work begins.
    const nlohmann::json records = recordsOf(orders.assets);
    paintPictures(oven, orders.assets);
    writeCatalogue(oven, records, !selection.isEverything());
    if (sheets) bakeSheets(*sheets, oven, manifests.selected(), orders);
}

}  // namespace bake
