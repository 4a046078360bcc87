/*
 * A set of static helpers that place nodes, run small looping or timed effects, set up scratch
 * layers and backings, and build layers from particle or JSON files. Centring goes through
 * getAutoPosition(), and the rectangle helpers share expanded(), which also logs each result.
 * Callbacks stored on a layer refer to it by raw pointer, because a shared one would make the
 * layer own itself and never be freed.
 */
#include "kit/toolbox/Helper.h"

#include <nlohmann/json.hpp>

#include "engine/nodes/ColorLayer.h"

namespace kit {
namespace {

/// How far the node's position lies from its own relative point `position`.
Vec2 anchorFrom(const Node& node, Vec2 position) {
    // A node that ignores its anchor is positioned by its bottom-left corner, so its anchor counts
    // as 0.
    const Vec2 anchor = node.ignoresAnchorForPosition() ? Vec2(0) : node.getAnchorPoint();
    return node.getBoundingBox().size().extent() * (anchor - position);
}

Rect expanded(Vec2 corner, Size size, Size expand) {
    // Half of the growth goes to each side: 100 by 50 at 0, 0 grown by 20 by 10 runs from -10, -5
    // to 110, 55.
    const Rect rect = Rect::between(corner - expand.centre(), corner + size.extent() + expand.centre());
    Helper::printRect(rect);
    return rect;
}

}  // namespace

void ParticleLayer::add(const std::string& file, Vec2 position, int z, int tag) {
    const auto emitter = engine::ParticleSystem::create(file);
    emitter->setPosition(position);
    addChild(emitter, z, tag);
}

void ParticleLayer::stopAllSystem() {
    // The cast to a reference throws for a child that is not an emitter, so nothing else may be
    // added to this layer. The same holds for resetAllSystem().
    for (const auto& child : getChildren()) dynamic_cast<engine::ParticleSystem&>(*child).stopSystem();
}

void ParticleLayer::resetAllSystem() {
    for (const auto& child : getChildren()) dynamic_cast<engine::ParticleSystem&>(*child).resetSystem();
}

Vec2 Helper::getAutoPosition(const Node* parent, const Node* node, Vec2 position, Vec2 offset) {
    if (!node) return (parent ? anchorFrom(*parent, position) : G::canvasCenter()) + offset;
    const Size area = parent ? parent->getBoundingBox().size() : G::canvasSize();
    // For a parent 300 wide and a node 100 wide anchored at its left edge, position 0.5 gives 300
    // * 0.5 + 100 * (0 - 0.5) = 100. The node then covers 100 to 200, which is the middle.
    return area.extent() * position + anchorFrom(*node, position) + offset;
}

void Helper::setNodeToCenter(Node& node, Vec2 offset, const Node* parent) {
    node.setPosition(getAutoPosition(parent, &node) + offset);
}

void Helper::setNodeToCenterX(Node& node, float offsetX, const Node* parent) {
    node.setPositionX(getAutoPosition(parent, &node).x + offsetX);
}

void Helper::setNodeToCenterY(Node& node, float offsetY, const Node* parent) {
    node.setPositionY(getAutoPosition(parent, &node).y + offsetY);
}

void Helper::winkEyes(Node& closedEyesLayer, bool enabled) {
    using namespace actions;
    closedEyesLayer.setVisible(!enabled);
    // Ends the loop of an earlier call, or two loops would show and hide the same layer out of
    // step. The new one shows the closed eyes for 0.5 of every 4.6 seconds, beginning at once.
    closedEyesLayer.stopActionByTag(winkingAction);
    if (enabled)
        closedEyesLayer.runAction(repeatForever(sequence({show(), delay(0.5), hide(), delay(4.1)})),
                                  winkingAction);
}

void Helper::dropWater(SpriteLayer& nodeWater) {
    using namespace actions;
    const auto drop = nodeWater.getSprite();
    // The moves are relative, so a second run started halfway would mix with the first. Without a
    // sprite there is nothing to fade, and the call does nothing.
    if (!drop || nodeWater.getNumberOfRunningActions() > 0) return;
    nodeWater.setVisible(true);
    // The drop falls for 0.5 seconds, rests for 1, then fades for 1 while the node waits 1.5. It
    // is therefore invisible when the node moves back up, and the opacity is restored only after
    // hiding, ready for the next call.
    nodeWater.runAction(sequence({
        moveBy(0.5, {0, -10}),
        after(1.0, [drop] { drop->runAction(fadeOut(1.0)); }),
        delay(1.5),
        moveBy(0.1, {0, 10}),
        hide(),
        call([drop] { drop->setOpacity(255); }),
    }));
}

std::shared_ptr<SpriteLayer> Helper::createAnimateSprite(const std::string& imageFormat, int imageStartNum,
                                                         int imageEndNum, double interval,
                                                         std::function<void()> animateCallBackFunc) {
    cclog("%s", numbered(imageFormat, imageStartNum));
    auto layer = SpriteLayer::create(numbered(imageFormat, imageStartNum));
    std::vector<Action> frames;
    for (int number = imageStartNum; number <= imageEndNum; ++number) {
        frames.push_back(actions::call(
            [self = layer.get(), image = numbered(imageFormat, number)] { self->setSprite(image); }));
        frames.push_back(actions::delay(interval));
    }
    // Being part of the repeated sequence, the callback runs after every round, not once. Images 1
    // to 3 at 0.2 seconds make a round of 0.6.
    if (animateCallBackFunc) frames.push_back(actions::call(std::move(animateCallBackFunc)));
    layer->runAction(actions::repeatForever(actions::sequence(std::move(frames))), displayAction);
    return layer;
}

std::shared_ptr<ScratchLayer> Helper::addScratchLayer(const std::string& scratchImage, bool isScratchOut,
                                                      std::shared_ptr<Sprite> brushSprite, Node& parentLayer,
                                                      Vec2 corner, int z, int tag) {
    auto layer = ScratchLayer::create();
    layer->brushSprite = std::move(brushSprite);
    setScratchImage(*layer, isScratchOut, scratchImage, true);
    layer->isTouchEnabled = true;
    // The layer is placed by its centre, and its size is read only after the image has been set
    // up. A corner of 10, 20 and a size of 200 by 100 give 110, 70.
    layer->setPosition(corner + layer->getContentSize().centre());

    layer->replace<&Layer::onExit>([self = layer.get()] {
        self->scratchSprite.reset();
        self->onExit();
    });
    layer->replace<&Layer::onEnter>([self = layer.get(), scratchImage] {
        // On the first entry the sprite from setScratchImage() is still there; it is missing only
        // after an exit has dropped it.
        if (!self->scratchSprite) self->scratchSprite = Sprite::create(scratchImage);
        self->onEnter();
    });
    parentLayer.addChild(layer, z, tag);
    return layer;
}

void Helper::setScratchImage(ScratchLayer& layer, bool isScratchOut, const std::string& scratchImage,
                             bool needReset) {
    layer.scratchOut = isScratchOut;
    layer.scratchSprite = Sprite::create(scratchImage);
    layer.setupScratch();
    if (needReset) layer.reset();
}

void Helper::addColorLayer(Node& layerParent, const Rect& rect, int zorder, int tag, Color color) {
    const auto backing = std::make_shared<engine::ColorLayer>(color, rect.size());
    backing->ignoreAnchorForPosition(false);
    backing->setAnchorPoint(layerParent.getAnchorPoint());
    // Adding the anchor's share of the size puts the backing's bottom-left corner on the
    // rectangle's, whatever anchor the parent has. With x 10, width 100 and anchor 0.5 the
    // position is 60, and the backing covers 10 to 110.
    backing->setPosition(rect.low() + rect.size().extent() * layerParent.getAnchorPoint());
    layerParent.addChild(backing, zorder, tag);
}

void Helper::addNodeColorLayer(Node& node, int zorder, int tag, Color color, Size expand) {
    addColorLayer(node, getRectBySprite(node, expand), zorder, tag, color);
}

Rect Helper::getRectBySprite(const Node& sprite, Size expand) {
    // Starts at 0, 0 because the rectangle is in the sprite's own space, which is what a backing
    // added as its child needs.
    return expanded({0, 0}, sprite.getContentSize(), expand);
}

Rect Helper::getWorldRectBySprite(const Node& sprite, Size expand) {
    const Node* parent = sprite.getParent();
    // A node's position is in its parent's space, so the parent converts it; without a parent it
    // is taken as it is.
    const Vec2 position = parent ? parent->convertToWorldSpace(sprite.getPosition()) : sprite.getPosition();
    const Size size = sprite.getContentSize();
    return expanded(position - size.extent() * sprite.getAnchorPoint(), size, expand);
}

void Helper::printRect(const Rect& rect) {
    const std::string rule(30, '-');
    cclog("%s\nx %.0f to %.0f, y %.0f to %.0f, %.0f by %.0f\n%s", rule, rect.x, rect.high().x, rect.y,
          rect.high().y, rect.width, rect.height, rule);
}

std::shared_ptr<SpriteLayer> Helper::createFullScreenDarkLayer() {
    auto layer = SpriteLayer::create(G::canvasSize());
    // An alpha of 153 out of 255 darkens by 60 percent. The low z keeps the backing behind
    // children added at z 0.
    addColorLayer(*layer, Rect::of(G::canvasSize()), -100, Node::kNoTag, {0, 0, 0, 153});
    return layer;
}

std::shared_ptr<ParticleLayer> Helper::createParticle() {
    auto layer = std::make_shared<ParticleLayer>();
    for (const char* file : {"particles/starlight.plist", "particles/littlestar.plist"}) {
        layer->add(file, {G::visibleCenter().x, G::iOSValue(836, 1050, 900)});
    }
    return layer;
}

std::shared_ptr<ParticleLayer> Helper::createFlowersParticle() {
    auto layer = std::make_shared<ParticleLayer>();
    layer->add("particles/flower6.plist", {G::visibleCenter().x, G::iOSValue(836, 1000, 900)});
    return layer;
}

std::shared_ptr<ParticleLayer> Helper::createTapParticle() {
    auto layer = std::make_shared<ParticleLayer>();
    // The tags come out as 1 blue, 2 pink, 3 green and 4 purple, so one colour can be picked by
    // its tag.
    int tag = 0;
    for (const char* colour : {"blue", "pink", "green", "purple"}) {
        layer->add(fmt::format("particles/{}-flower.plist", colour), {0, -30}, 13, ++tag);
    }
    return layer;
}

nlohmann::json Helper::getTableByJsonFile(const std::string& data_file) {
    // With exceptions turned off, bad or empty input gives a discarded value instead of throwing.
    // It is turned into null below, so callers have one case to check.
    auto data = nlohmann::json::parse(Utils::getFileData(data_file).getData(), nullptr, false);
    if (!data.is_discarded()) return data;
    Director::get().files().reportMissing(data_file, "it is not JSON");
    return nullptr;
}

std::shared_ptr<Layer> Helper::createNodeByJsonFile(const std::string& data_file,
                                                    const std::string& imagePrefix,
                                                    std::shared_ptr<Layer> nodeParent) {
    if (!nodeParent) nodeParent = SpriteLayer::create();
    const nlohmann::json data = getTableByJsonFile(data_file);
    // Null data has no items, so a file that could not be read leaves the parent as it was. The
    // data needs its own variable because items() only refers to it.
    for (const auto& [name, item] : data.items()) {
        // The file gives centres while layOut() takes the bottom-left corner: x 100 with width 40
        // becomes 80. A missing tag counts as 0, but any other missing field throws.
        nodeParent->layOut({.x = item.at("x").get<float>() - item.at("width").get<float>() / 2,
                            .y = item.at("y").get<float>() - item.at("height").get<float>() / 2,
                            .z = item.at("z"),
                            .tag = item.value("tag", 0),
                            .image = imagePrefix + name + ".png"});
    }
    return nodeParent;
}

}  // namespace kit
