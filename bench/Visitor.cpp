/*
 * Plays the game through touches and drags, and reads the scene to learn where to put the finger.
 * Building a Visitor launches the game and waits for the wanted scene. `lift` or `touch` then puts
 * the finger down and sets the grip, `moveTo` adds that grip to its target, and `letGo` ends the
 * touch, so they belong in this order.
 */
#include "Visitor.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "app/Game.h"
#include "base/GameApplication.h"
#include "host/overlay/Overlay.h"

namespace bench {
using namespace engine;

host::Options optionsIn(const support::TempFolder& folder, host::Options options) {
    options.dataFolder = folder / "data";
    options.albumFolder = folder / "album";
    options.home = PARLOUR_HOME;
    options.seed = 1;
    return options;
}

// `folder` is declared before `host`, so it exists when the options are made from it and is still
// there while the host is torn down.
Visitor::Visitor(const std::string& scene, host::Device device, const std::string& feedUrl)
    : host(optionsIn(folder, {.device = device, .feedUrl = feedUrl, .scene = scene}),
           host::Display::Headless) {
    host.launch(std::make_unique<app::Game>());
    waitFor(scene);
}

std::string Visitor::alias() const {
    return host.application()->sceneAlias();
}

Node& Visitor::root() const {
    return *director.getRunningScene()->getChildren().front();
}

// As a child does: closes any advert on the way, and waits until the screen has settled and takes touches.
void Visitor::waitFor(const std::string& scene) {
    if (!support::settleOn(*this, scene))
        throw std::runtime_error("still on " + alias() + " instead of " + scene);
}

void Visitor::wait(double seconds) {
    player.wait(seconds);
    show();
}

void Visitor::show() {
    if (!drawsFrames) return;
    player.draw();
    // As a window's present does. Until then the driver holds on to all that the frame uses.
    director.renderer().finish();
}

namespace {

// Searches depth first, in child order, and tests a sprite before what lies below it. A hidden
// node is skipped with its whole subtree.
std::shared_ptr<Node> showingBelow(const Node& node, const std::string& image) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
        if (sprite && sprite->getTexture()->path() == image) return sprite;
        if (auto below = showingBelow(*child, image)) return below;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Node> Visitor::showing(const std::string& image) const {
    return showingBelow(root(), image);
}

void Visitor::press(const std::shared_ptr<Node>& node, double thenWait) {
    if (!node) throw std::runtime_error("nothing to press on " + alias());
    player.tap(node->getWorldBox().centre());
    wait(thenWait);
}

void Visitor::press(const std::string& image, double thenWait) {
    const auto node = showing(image);
    if (!node) throw std::runtime_error(image + " is not on " + alias());
    press(node, thenWait);
}

kit::BenchLayer& Visitor::bench() const {
    const auto found = find<kit::BenchLayer>(root());
    if (!found) throw std::runtime_error(alias() + " has no bench");
    return *found;
}

void Visitor::turnTo(int page) {
    // The page is read afresh after each swipe: to x 120 when it is too low, to 520 when it is too
    // high. If ten swipes have not reached it, the next check throws instead of looping for ever.
    for (int swipes = 0; bench().currentPage != page; ++swipes) {
        if (swipes == 10)
            throw std::runtime_error(fmt::format("page {} of {} cannot be reached", page, alias()));
        player.drag(0.1, std::array{Vec2(320, 5), Vec2(bench().currentPage < page ? 120 : 520, 5)});
        wait(0.25);
    }
}

void Visitor::lift(int slot) {
    const auto tool = bench().getTool(bench().currentPage, slot);
    if (!tool) throw std::runtime_error(fmt::format("no tool {} on this page of {}", slot, alias()));
    m_finger = intersection(tool->getWorldBox(), Rect::of(G::canvasSize())).centre();
    host.touch(TouchPhase::Began, m_finger);
    host.touch(TouchPhase::Moved, m_finger += Vec2(0, 40));
    wait(0.25);
    // The offset from the tool's tip to the finger. With the finger at (300, 240) and the tip at
    // (280, 340) it is (20, -100), so `moveTo` (400, 500) sends the finger to (420, 400).
    m_grip = m_finger - tool->convertToWorldSpace(tool->toolPointLocal);
}

void Visitor::touch(Vec2 point) {
    // Clears the grip of a tool lifted earlier, which would shift each later `moveTo`.
    m_grip = Vec2(0);
    host.touch(TouchPhase::Began, m_finger = point);
}

void Visitor::moveTo(Vec2 point) {
    host.touch(TouchPhase::Moved, m_finger = point + m_grip);
}

void Visitor::letGo() {
    host.touch(TouchPhase::Ended, m_finger);
    wait(0.3);
}

void Visitor::pickFrom(base::ScrollLayer& scroll, int tag) {
    const auto item = scroll.container->getChildByTag(tag);
    if (!item) throw std::runtime_error(fmt::format("no item {} on {}", tag, alias()));
    support::scrollToShow(scroll, *item, [this](Vec2 from, Vec2 to) {
        player.drag(0.1, std::array{from, to});
        wait(0.25);
    });
    press(item);
}

std::vector<Vec2> scribble(const Rect& box, int frames) {
    std::vector<Vec2> path;
    for (int frame = 0; frame < frames; ++frame) {
        // Each axis swings from 1 to 0 and back, x in 37 frames and y in 290, so successive passes
        // run at different heights. At frame 0 both are 1, a full box size from `high`; at frame
        // 145 y is 0 and level with it.
        const Vec2 swing = glm::abs(glm::fract(static_cast<float>(frame) / Vec2(37, 290)) * 2.0F - 1.0F);
        path.push_back(box.high() - swing * box.size().extent());
    }
    return path;
}

}  // namespace bench
