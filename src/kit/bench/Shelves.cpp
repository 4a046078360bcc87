/*
 * Builds benches whose tools can be tapped but not picked up. createToolBench and
 * createDressBenchFromTable fill pages with entries from shelfItem, add an arrow where an image
 * for it is given, and have createBenchFunc turn the pages into a bench; the other functions
 * supply the values for these two. The number of items on a page is written to the finished bench
 * afterwards and leaves the arrow out.
 */
#include "kit/bench/Shelves.h"

namespace kit::config_bench {
namespace {

BenchToolEntry shelfItem(std::string image, float x, float y) {
    return {.image = std::move(image),
            .x = x,
            .y = y,
            .attachItemWidth = true,
            .toolOptions = {.canPickUp = false}};
}

void addNextStep(BenchPage& page, const std::string& image, float x, float y) {
    // No image means no arrow, so callers can pass the name on unchecked.
    if (image.empty()) return;
    page.push_back(shelfItem(image, x + 5, y + 10));
    page.back().toolOptions.touchSound = config_sound_effects().common_arrow;
}

}  // namespace

std::shared_ptr<BenchLayer> createToolBench(const NumberedShelf& shelf) {
    const int perPage = shelf.singlePageItemCount.value_or(shelf.itemTotalCount);
    // The loop below divides by perPage, and pages.back() after it needs at least one page.
    if (shelf.itemTotalCount < 1 || perPage < 1)
        throw std::invalid_argument("a shelf needs at least one item");

    BenchPages pages;
    const auto nextX = [&] {
        // Counts the entries already on the current page: with an offset of 5 and a padding of 10,
        // the third item gets 25.
        return shelf.startOffsetX + shelf.xPadding * static_cast<float>(pages.back().size());
    };
    for (int item = 0; item < shelf.itemTotalCount; ++item) {
        // Seven items at three a page make pages of 3, 3 and 1, and the arrow then joins the last.
        if (item % perPage == 0) pages.emplace_back();
        pages.back().push_back(
            shelfItem(numbered(shelf.imageFormat, shelf.startNum + item), nextX(), shelf.startOffsetY));
    }
    addNextStep(pages.back(), shelf.imageNextStep, nextX(), shelf.startOffsetY);

    auto bench = createBenchFunc(pages, shelf.size);
    bench->m_singlePageItemCount = perPage;
    return bench;
}

std::shared_ptr<BenchLayer> createDressBenchFromTable(const Numbered<BenchItemRecord>& benchTable,
                                                      const std::string& imageNextStep,
                                                      std::optional<float> scale) {
    const Vec2 corner(5, G::iOSValue2(40, 37));
    BenchPage page;
    for (const BenchItemRecord& record : benchTable)
        page.push_back(shelfItem(record.image, corner.x, corner.y));
    addNextStep(page, imageNextStep, corner.x, corner.y);

    auto bench = createBenchFunc({page}, std::nullopt, std::nullopt, scale);
    // Everything goes on one page, so its count is the size of the whole table.
    bench->m_singlePageItemCount = benchTable.size();
    return bench;
}

std::shared_ptr<BenchLayer> createDressBench(float, float) {
    return createDressBenchFromTable(dress_bench(), G::menu().common.forward.image, tabletArtScale());
}

std::shared_ptr<BenchLayer> createDressSecBench(float, float) {
    return createDressBenchFromTable(dress_man_bench(), G::menu().common.forward.image);
}

std::shared_ptr<BenchLayer> createDesignBench(Size size, int startNum, int itemTotalCount,
                                              std::optional<int> singlePageItemCount) {
    return createToolBench({size, "design/tools/%d.png", startNum, itemTotalCount, singlePageItemCount,
                            "menu/29a.png", 5, 90, G::iOSValue2(10, 33)});
}

std::shared_ptr<BenchLayer> createSignBench(Size size, int startNum, int itemTotalCount,
                                            std::optional<int> singlePageItemCount) {
    return createToolBench(
        {size, "design/sign/button/%d.png", startNum, itemTotalCount, singlePageItemCount, "", 5, 5, 25});
}

}  // namespace kit::config_bench
