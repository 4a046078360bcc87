#pragma once

#include "kit/bench/BenchLayer.h"
#include "kit/state/Figures.h"

namespace kit {

/// The dress-up's row of clothing categories, tagged from 1, and after them the button that leads on.
class DressStrip : public ScanningScroll {
public:
    DressStrip(Size size, const DressBenchRows& rows);

    std::function<void(Layer& item)> onClick;

private:
    void addItem(const std::shared_ptr<Layer>& item, int tag, Vec2 position);
};

namespace config_bench {

inline std::shared_ptr<DressStrip> createDressBenchEx(Size size, const DressBenchRows& data) {
    return std::make_shared<DressStrip>(size, data);
}

}  // namespace config_bench
}  // namespace kit
