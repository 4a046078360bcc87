/*
 * Lays tools and their shadows out on pages standing side by side in one scrolling container.
 * addTool puts a tool in the container and notes it under its page, and the page lookups read
 * those notes. Pages and positions both count from 1. Turning a page updates the indicator, which
 * a bench of one page does not have.
 */
#include "kit/bench/BenchLayer.h"

namespace kit {

void ScanningScroll::scanThroughAnimate(double delay, double duration) {
    // Starts at the right end: content 900 wide in a view of 600 gets offset -300, then glides
    // back to 0.
    scrollView->setContentOffset({getContentSize().width - container->getContentSize().width, 0});
    runAction(actions::after(delay, [this, duration] {
        scrollView->setContentOffsetInDuration({0, 0}, duration);
    }));
}

BenchLayer::BenchLayer(Size size, int pageCount, bool scrolls) : m_sizeContainer(size) {
    setContentSize(size);
    pages = pageCount;
    isScrollEnable = scrolls;
    setupScroll();
    scrollView->setClippingToBounds(false);

    if (pages == 1) return;
    layerIndicator = std::make_shared<LayerIndicator>(pages, LayerIndicator::Placing{.size = size});
    addChild(layerIndicator, 1005);
}

void BenchLayer::addTool(const std::shared_ptr<ToolLayer>& tool, const Slot& slot) {
    // Placed before slot.scale applies, so the corner is that of the box at the tool's initial
    // scale.
    place(*tool, slot.page, slot.corner);
    if (slot.scale) tool->setScale(*slot.scale);
    tool->setTag(slot.tag);
    container->addResponder(tool, slot.z, slot.priority);

    if (const auto& shadow = slot.shadow.sprite) {
        // Scale and rotation come before placing, because place measures the bounding box.
        shadow->setScale(tool->getScale());
        shadow->setRotation(tool->getRotation());
        place(*shadow, slot.page, slot.shadowCorner.value_or(slot.corner));
        container->addChild(shadow, -1, kShadowTagBase + slot.tag);
    }
    // The link back to the bench is weak, so tool and bench do not keep each other alive.
    tool->benchParent = weakOf(*this);
    m_toolPages[slot.page].push_back(tool);
}

void BenchLayer::place(Node& node, int page, Vec2 corner) const {
    // Page 3 of a bench 600 wide starts at 1200. Half the box then leads from the corner to the
    // centre, which suits nodes anchored in their middle.
    const Vec2 pageCorner(static_cast<float>(page - 1) * getContentSize().width, 0);
    node.setPosition(pageCorner + corner + node.getBoundingBox().size().centre());
}

BenchLayer::Tools BenchLayer::getPage(int page) const {
    Tools tools;
    if (const auto found = m_toolPages.find(page); found != m_toolPages.end()) {
        // A tool that no longer exists stays in the list as null, so the later ones keep their
        // positions.
        for (const auto& tool : found->second) tools.push_back(tool.lock());
    }
    return tools;
}

std::shared_ptr<ToolLayer> BenchLayer::getTool(int page, int position) const {
    const Tools tools = getPage(page);
    return position >= 1 && position <= std::ssize(tools) ? tools[position - 1] : nullptr;
}

std::shared_ptr<ToolLayer> BenchLayer::getLastToolInPage(int page) const {
    const Tools tools = getPage(page);
    return tools.empty() ? nullptr : tools.back();
}

void BenchLayer::toggleToolShadow(int toolTag, bool state) {
    // Shadows carry their tool's tag plus kShadowTagBase, as addTool gave them.
    if (const auto shadow = getTool(kShadowTagBase + toolTag)) shadow->setVisible(state);
}

void BenchLayer::showToolShadowAfter(int toolTag, double seconds) {
    runAction(actions::after(seconds, [this, toolTag] { toggleToolShadow(toolTag, true); }));
}

void BenchLayer::onPageTurned() {
    if (layerIndicator) layerIndicator->showCurrIndicator(currentPage);
}

// Brings the bench back to its start. A freely scrolling bench glides back in half a second, and
// one with a single page that still pages does nothing. Otherwise the glide takes 0.2 seconds for
// each page, 0.6 from page 3.
void BenchLayer::reInitOffset() {
    const auto scrollBackIn = [this](double seconds) {
        // currentPage changes only after this pause, when the glide starts.
        runAction(actions::after(0.5, [this, seconds] {
            scrollView->setContentOffsetInDuration({0, 0}, seconds);
            currentPage = 1;
            onPageTurned();
        }));
    };
    if (!paginated) return scrollBackIn(0.5);
    if (pages == 1) return;

    if (currentPage != 1) {
        const double seconds = 0.2 * currentPage;
        scrollBackIn(seconds);
        if (auto* parent = dynamic_cast<Layer*>(getParent())) parent->ignoreTouchesFor(seconds + 0.25);
    }
    // Sent at once, before any glide has begun, and also when page 1 was already showing.
    notify(onPagingDone, nullptr, 1, 0);
}

}  // namespace kit
