/*
 * Slides a content layer in over a dimmed backing and out again. show() puts the content one slide
 * length to the right and moves it left by that same length, so it comes to rest at x 0. hide()
 * makes the opposite move, then makes the panel invisible and runs the hide callback. The first
 * hide() sets hadHide, which nothing here clears, so a board serves for one showing.
 */
#include "extras/story/StoryBoard.h"

#include "base/layers/ButtonLayer.h"
#include "engine/nodes/ColorLayer.h"

namespace extras::story {
using namespace actions;
namespace {

constexpr double kSlideSeconds = 1.5;
constexpr float kSpringiness = 0.5F;

Action springy(double seconds, Vec2 by) {
    return eased(ease::elasticInOut(kSpringiness), moveBy(seconds, by));
}

}  // namespace

StoryBoard::StoryBoard()
    : bgLayer(std::make_shared<engine::ColorLayer>(Color{0, 0, 0, 153}, G::canvasSize())),
      contentLayer(Layer::create()) {
    // Position now refers to the anchor, so the middle of the backing lands on the middle of the
    // canvas.
    bgLayer->ignoreAnchorForPosition(false);
    bgLayer->setAnchorPoint({0.5F, 0.5F});
    bgLayer->setPosition(G::canvasSize().centre());
    addChild(bgLayer, 1);
    contentLayer->setPosition({0, 0});
    addResponder(contentLayer, 2, 0);
    setVisible(false);
}

void StoryBoard::addContentLayer(const std::shared_ptr<Layer>& layer) {
    contentLayer->addResponder(layer, 2, layer->getTouchPriority());
}

// The canvas width alone would leave wide content partly in view; adding its own width clears the
// edge. A canvas of 1000 and content of 400 give 1400.
float StoryBoard::slide() const {
    return G::canvasSize().width + contentLayer->getContentSize().width;
}

void StoryBoard::show() {
    notify(showCallBack);
    setVisible(true);
    contentLayer->setPositionX(slide());
    contentLayer->runAction(springy(kSlideSeconds, {-slide(), 0}));
}

void StoryBoard::hide() {
    // The exchange sets the flag and gives its old value. In test(), a click after three seconds
    // hides the board, and the timer at five finds true and returns.
    if (std::exchange(hadHide, true)) return;
    // The panel must stay visible while it moves, so hiding it and the callback wait for the end
    // of the slide.
    contentLayer->runAction(sequence({springy(kSlideSeconds, {slide(), 0}), call([this] {
                                          setVisible(false);
                                          notify(hideCallBack);
                                      })}));
}

std::shared_ptr<StoryBoard> StoryBoard::test() {
    auto board = create();
    auto content = Layer::create();
    content->layOut({.x = 0,
                     .y = 0,
                     .tag = 1,
                     .image = G::iOSValue<std::string>("image/samples/bg/i4.jpg", "image/samples/bg/i5.jpg",
                                                       "image/samples/bg/ipad.jpg"),
                     .scale = 0.5F});
    auto& close = static_cast<ButtonLayer&>(*content->layOut({.class_ = classOf<ButtonLayer>,
                                                              .x = 200,
                                                              .y = G::visibleSize().height - 400,
                                                              .z = 10,
                                                              .tag = 2,
                                                              .touch = 1,
                                                              .image = "image/samples/close.png"}));
    close.minClickInterval = 1;
    close.touchSound = "sfx/common/menu.mp3";
    // The board owns this button through its content, so a strong pointer here would form a cycle
    // and keep the board alive.
    close.clickHandler = [weak = std::weak_ptr(board)](ButtonLayer&) {
        if (const auto held = weak.lock()) held->hide();
    };
    board->addContentLayer(content);
    board->setShowCallBack([] { cclog("show"); });
    board->setHideCallBack([] { cclog("hide"); });
    board->show();
    board->runAction(after(5, [weak = std::weak_ptr(board)] {
        if (const auto held = weak.lock()) held->hide();
    }));
    return board;
}

}  // namespace extras::story
