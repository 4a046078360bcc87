#include "base/adverts/PreviewAdverts.h"

#include "base/GameApplication.h"
#include "base/layers/Layer.h"
#include "engine/nodes/ColorLayer.h"

namespace base {
namespace {

constexpr int kPlaceholderTag = 99'999;
constexpr int kPlaceholderZOrder = 100'000;

std::shared_ptr<Node> placeholder() {
    const auto root = runningRootLayer();
    return root ? root->getChildByTag(kPlaceholderTag) : nullptr;
}

}  // namespace

void PreviewAdverts::showBannerAd() {
    if (const auto existing = placeholder()) return existing->setVisible(true);
    const auto root = runningRootLayer();
    if (!root) return;

    const auto banner = std::make_shared<engine::ColorLayer>(Color{255, 0, 0, 50},
                                                             Size{G::canvasSize().width, bannerHeight()});
    banner->setPositionY(game_app().isTopBanner ? G::canvasSize().height - bannerHeight() : 0);
    root->addChild(banner, kPlaceholderZOrder, kPlaceholderTag);
}

void PreviewAdverts::hideBannerAd() {
    if (const auto banner = placeholder()) banner->setVisible(false);
}

bool PreviewAdverts::bannerIsShowing() const {
    const auto banner = placeholder();
    return banner && banner->isVisible();
}

}  // namespace base
