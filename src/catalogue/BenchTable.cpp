/*
 * Turns short rows of numbers and names into bench records with full image paths. BenchTable::item
 * builds a record from a folder and a name, and renamed derives a copy whose paths point
 * elsewhere. The two clothing strips are made from item as well, and both live in one per-run
 * DressBenches, so asking for either builds both.
 */
#include "catalogue/BenchTable.h"

#include "base/Environment.h"

namespace catalogue {
namespace {

// A category's position in the list becomes its number, counted from 1. For the girl, "top" with
// 24 gives the image images/dress/bench/top/1.png and the icons
// images/dress/bench/top/icon/%d.png.
Numbered<BenchItemRecord> categories(const char* folder, BenchTable::X x, float width,
                                     std::initializer_list<std::pair<std::string, int>> itemCounts) {
    std::vector<BenchItemRecord> records;
    for (const auto& [name, count] : itemCounts) {
        records.push_back(BenchTable(folder).item(x, 0, {width, 166}, name + "/1", count));
    }
    return Numbered(std::move(records));
}

struct DressBenches {
    Numbered<BenchItemRecord> girl = categories("images/dress/bench/", {-6, 6}, 138,
                                                {{"top", 24},
                                                 {"dress", 24},
                                                 {"shoe", 16},
                                                 {"hairs", 28},
                                                 {"headwear", 16},
                                                 {"earring", 16},
                                                 {"necklace", 16},
                                                 {"bracelet", 16},
                                                 {"handstuff", 16}});
    // The numbering differs from the girl's: "model" is 1 here, so "top" is 2 and not 1.
    Numbered<BenchItemRecord> partner = categories("images/dress_man/bench/", {-11, 2}, 154,
                                                   {{"model", 4},
                                                    {"top", 12},
                                                    {"dress", 12},
                                                    {"shoe", 12},
                                                    {"hair", 12},
                                                    {"headwear", 12},
                                                    {"handstuff", 12},
                                                    {"earring", 12},
                                                    {"necklace", 12}});
};

}  // namespace

BenchItemRecord BenchTable::item(X x, float y, Extent size, const std::string& name, int icons) const {
    // Cuts the last part off the name: "page1/comb/1" leaves "page1/comb". A name without a slash
    // is kept whole as the folder.
    const std::string folder = m_folder + name.substr(0, name.rfind('/'));
    return {
        .x = G::iOSValue2(x.phone, x.tablet),
        .y = y,
        .width = size.width,
        .height = size.height,
        .focus_y = size.height,
        .image = m_folder + name + ".png",
        .format = folder + "/%d.png",
        .iconFormat = icons > 0 ? folder + "/icon/%d.png" : "",
        .numItems = icons,
    };
}

BenchItemRecord BenchTable::renamed(BenchItemRecord record, std::string_view from, std::string_view to) {
    for (std::string* path : {&record.image, &record.format, &record.iconFormat}) {
        // Replaces the first match in each path and leaves a path without one as it is. With
        // "/1.png" the format, which ends in "/%d.png", therefore stays unchanged.
        if (const size_t at = path->find(from); at != std::string::npos) path->replace(at, from.size(), to);
    }
    return record;
}

const Numbered<BenchItemRecord>& dress_bench() {
    return base::perRun<DressBenches>().girl;
}

const Numbered<BenchItemRecord>& dress_man_bench() {
    return base::perRun<DressBenches>().partner;
}

}  // namespace catalogue
