/*
 * Turns tables of tool entries into a filled BenchLayer. createBenchFunc makes the bench with one
 * page for each table, and fillPage builds each tool, works out its place and hands it to addTool.
 * Along the way the bench's m_sizeContainer grows to the furthest right edge, which a single-page
 * bench then takes as its scrolling width.
 */
#include "kit/bench/BenchBuilder.h"

namespace kit {
namespace {

constexpr const char* kPickupState = "pickup";

std::shared_ptr<ToolLayer> makeTool(const BenchToolEntry& entry) {
    auto tool = ToolLayer::create(entry.image, entry.toolOptions);
    tool->originImage = entry.image;
    if (!entry.pickupStateImage.empty()) {
        tool->setStateSprite(entry.pickupStateImage, kPickupState);
        tool->spriteStateOnPickUp = kPickupState;
    }
    return tool;
}

void fillPage(BenchLayer& bench, int page, const BenchPage& entries, std::optional<float> scale) {
    float widthBefore = 0;
    for (int position = 0; const BenchToolEntry& entry : entries) {
        ++position;
        const auto tool = makeTool(entry);
        const float width = tool->getBoundingBox().width;
        // Only entries with attachItemWidth add to the running width or are moved by it. Three of
        // them at x 10, with widths 80, 60 and 50, land at 10, 90 and 150.
        const float x =
            entry.x + (entry.attachItemWidth ? std::exchange(widthBefore, widthBefore + width) : 0);
        bench.m_sizeContainer.width = std::max(bench.m_sizeContainer.width, x + width);
        // The third tool of page 2 gets tag 203 unless the entry names its own.
        bench.addTool(tool, {.tag = entry.tag.value_or(100 * page + position),
                             .page = page,
                             .corner = {x, entry.y},
                             .z = entry.z,
                             .shadow = entry.shadow,
                             .shadowCorner = Vec2(entry.shadowX.value_or(x), entry.shadowY.value_or(entry.y)),
                             .priority = entry.priority,
                             .scale = scale});
    }
}

}  // namespace

std::shared_ptr<BenchLayer> config_bench::createBenchFunc(const BenchPages& datas, std::optional<Size> size,
                                                          const std::optional<std::string>& touchSound,
                                                          std::optional<float> scale) {
    // A named local, so that it lives until the bench and all its tools have been made.
    const ButtonLayer::DefaultTouchSound sound(
        touchSound.value_or(config_sound_effects().common_bottom_icon_click));
    auto bench = BenchLayer::create(size.value_or(Size{G::canvasSize().width, G::iOSValue(285, 325, 325)}),
                                    static_cast<int>(datas.size()));
    // Pages count from 1, as BenchLayer::place expects.
    for (int page = 0; const BenchPage& entries : datas) fillPage(*bench, ++page, entries, scale);

    if (datas.size() == 1) {
        bench->paginated = false;
        // Has to follow fillPage, which widens m_sizeContainer; it starts at the bench's size, so
        // the container is never narrower than that.
        bench->container->setContentSize(bench->m_sizeContainer);
    }
    return bench;
}

}  // namespace kit
