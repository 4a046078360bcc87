#pragma once

#include "base/layers/Layer.h"

namespace extras::story {

using namespace base;

/// A panel whose content slides in from the right over a dark backing, and out again once.
class StoryBoard : public Layer {
public:
    StoryBoard();
    static std::shared_ptr<StoryBoard> create() { return std::make_shared<StoryBoard>(); }
    /// A panel with a sample picture and a close button, shown at once and hidden five seconds later.
    static std::shared_ptr<StoryBoard> test();

    void addContentLayer(const std::shared_ptr<Layer>& layer);
    void setShowCallBack(std::function<void()> callback) { showCallBack = std::move(callback); }
    void setHideCallBack(std::function<void()> callback) { hideCallBack = std::move(callback); }

    void show();
    /// Only the first time.
    void hide();

    const std::shared_ptr<Node> bgLayer;
    const std::shared_ptr<Layer> contentLayer;
    std::function<void()> showCallBack;
    std::function<void()> hideCallBack;
    bool hadHide = false;

private:
    float slide() const;
};

}  // namespace extras::story
