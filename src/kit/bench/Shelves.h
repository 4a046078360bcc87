#pragma once

#include "catalogue/BenchTable.h"
#include "kit/bench/BenchBuilder.h"

/// Benches of items that are only tapped, standing side by side.
namespace kit::config_bench {

struct NumberedShelf {
    std::optional<Size> size;
    std::string imageFormat;
    int startNum = 1;
    int itemTotalCount = 1;
    /// All on one page unless given.
    std::optional<int> singlePageItemCount;
    /// An arrow after the last item, if given.
    std::string imageNextStep;
    float startOffsetX = 5;
    float startOffsetY = G::iOSValue2(120, 117);
    float xPadding = 0;
};

std::shared_ptr<BenchLayer> createToolBench(const NumberedShelf& shelf);
std::shared_ptr<BenchLayer> createDressBenchFromTable(const Numbered<BenchItemRecord>& benchTable,
                                                      const std::string& imageNextStep = {},
                                                      std::optional<float> scale = std::nullopt);

/// These two take the default size, whatever they are given.
std::shared_ptr<BenchLayer> createDressBench(float width, float height);
std::shared_ptr<BenchLayer> createDressSecBench(float width, float height);

std::shared_ptr<BenchLayer> createDesignBench(Size size, int startNum, int itemTotalCount,
                                              std::optional<int> singlePageItemCount = std::nullopt);
std::shared_ptr<BenchLayer> createSignBench(Size size, int startNum, int itemTotalCount,
                                            std::optional<int> singlePageItemCount = std::nullopt);

}  // namespace kit::config_bench
