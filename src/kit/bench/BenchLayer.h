#pragma once

#include "base/layers/ScrollLayer.h"
#include "base/layers/ToolLayer.h"
#include "kit/bench/LayerIndicator.h"

namespace kit {

/// A row that can show the player how far it goes.
class ScanningScroll : public ScrollLayer {
public:
    /// Jumps to the far end, and after the delay scrolls back to the start.
    void scanThroughAnimate(double delay, double duration);
};

/// The shelf of tools at the bottom of the screen, one page wide. Tools are drawn beyond its edges.
class BenchLayer : public ScanningScroll, public ToolBench {
public:
    using Tools = std::vector<std::shared_ptr<ToolLayer>>;

    struct Slot {
        int tag = 0;
        int page = 1;
        /// The bottom-left corner of the tool's box on its page.
        Vec2 corner{0};
        int z = 1;
        /// Lies under the tool while that is on the bench; at the tool's corner unless given another.
        SpriteSource shadow;
        std::optional<Vec2> shadowCorner;
        int priority = 1;
        /// Applied after the tool has been placed, about its centre.
        std::optional<float> scale;
    };

    static constexpr int kShadowTagBase = 246'800'000;

    BenchLayer(Size size, int pageCount, bool scrolls = true);
    static std::shared_ptr<BenchLayer> create(Size size, int pages, bool isScrollEnable = true) {
        return std::make_shared<BenchLayer>(size, pages, isScrollEnable);
    }

    void addTool(const std::shared_ptr<ToolLayer>& tool, const Slot& slot);

    // Pages and positions count from 1, in the order added. What is not there gives nothing.

    std::shared_ptr<Node> getTool(int tag) const { return container->getChildByTag(tag); }
    std::shared_ptr<ToolLayer> getTool(int page, int position) const;
    std::shared_ptr<ToolLayer> getLastToolInPage(int page) const;
    Tools getPage(int page) const;
    Tools getLastPage() const { return getPage(pages); }

    void toggleToolShadow(int toolTag, bool state) override;
    void showToolShadowAfter(int toolTag, double seconds) override;

    /// Scrolls back to the first page while the screen takes no touches, and calls onPagingDone at once.
    void reInitOffset();

    /// Only a bench of several pages has dots.
    std::shared_ptr<LayerIndicator> layerIndicator;
    /// Its size, widened to the right edge of the furthest tool on any page.
    Size m_sizeContainer;
    std::optional<int> m_singlePageItemCount;

private:
    void onPageTurned() override;
    Responders extendedResponders() const override { return container->touchResponders(); }
    void place(Node& node, int page, Vec2 corner) const;

    std::map<int, std::vector<std::weak_ptr<ToolLayer>>> m_toolPages;
};

}  // namespace kit
