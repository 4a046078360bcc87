#pragma once

#include "kit/bench/BenchLayer.h"

namespace kit {

/// One tool of a bench that is yet to be built.
struct BenchToolEntry {
    std::string image;
    /// The bottom-left corner of its box at rest, on its page.
    float x = 0;
    float y = 0;
    int z = 1;
    /// 100 × page + position unless given.
    std::optional<int> tag;
    int priority = 1;
    std::string shadow;
    std::optional<float> shadowX;
    std::optional<float> shadowY;
    /// Shown in place of `image` while the tool is held.
    std::string pickupStateImage;
    /// It also moves right by the widths of the tools before it on its page.
    bool attachItemWidth = false;
    ToolOptions toolOptions;
};

using BenchPage = std::vector<BenchToolEntry>;
using BenchPages = std::vector<BenchPage>;

namespace config_bench {

/// As wide as the canvas unless a size is given. With a single page it scrolls freely instead of paging.
std::shared_ptr<BenchLayer> createBenchFunc(const BenchPages& datas, std::optional<Size> size = std::nullopt,
                                            const std::optional<std::string>& touchSound = std::nullopt,
                                            std::optional<float> scale = std::nullopt);

std::shared_ptr<BenchLayer> createSpaBench();
std::shared_ptr<BenchLayer> createMakeupBench();

}  // namespace config_bench
}  // namespace kit
