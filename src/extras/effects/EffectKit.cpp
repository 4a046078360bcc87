/*
 * Builds small scene effects and the layout records for pictures, buttons and tools. The two
 * animation functions do nothing at first: they return an operation that looks its node up again
 * through a weak pointer and starts the animation when called. What a node is currently running or
 * carrying, such as an animation or an arrow, is kept in its marks, so a repeated call can stop
 * the old animation or see that an arrow is there. Touch effects work by replacing a layer's hooks
 * or by adding actions to a tool. The layout functions only fill records whose attribute callbacks
 * set up a node later.
 */
#include "extras/effects/EffectKit.h"

#include <array>
#include <cmath>
#include <map>

#include "base/Environment.h"
#include "base/NodeMarks.h"
#include "base/Run.h"
#include "base/layers/ScratchLayer.h"

namespace extras::effect_kit {
using namespace base;
namespace {

constexpr double kBlinkOff = 0.15;
constexpr double kBlinkOn = 0.25;
constexpr float kEyeRadius = 5;
constexpr double kBoardSlide = 1.3;
constexpr float kBoardSpring = 0.3F;
constexpr double kSquashStep = 0.27;
constexpr double kPutDownPause = 0.18;
constexpr double kObjectFrame = 0.5;
constexpr int kArrowZ = 1;
constexpr const char* kArrowImage = "menu/arrow/%d.png";
constexpr int kClickable = 1;
constexpr double kClickInterval = 0.5;

/// Puts the centre of the node's scaled box there, wherever its anchor is.
void placeCentre(Node& node, Vec2 centre) {
    // Moves the node by the distance between the wanted and the present centre: at position (10,
    // 10) with its box centred on (40, 30), a wanted centre of (100, 100) gives position (70, 80).
    node.setPosition(node.getPosition() + centre - node.getBoundingBox().centre());
}

void placeCorner(Node& node, Vec2 corner) {
    node.setPosition(node.getPosition() + corner - node.getBoundingBox().low());
}

Action looped(Action action, bool loop) {
    return loop ? actions::repeatForever(std::move(action)) : action;
}

Action blinking() {
    // One round takes 0.55 seconds and ends visible. When it is repeated, nothing delays the hide
    // that follows the last show, so the two dark stretches of 0.15 run together.
    return actions::sequence({actions::hide(), actions::delay(kBlinkOff), actions::show(),
                              actions::delay(kBlinkOn), actions::hide(), actions::delay(kBlinkOff),
                              actions::show()});
}

/// The picture that is shown, as its class changes it.
void showImage(Node& node, const std::string& image) {
    if (auto* button = dynamic_cast<ButtonLayer*>(&node)) {
        button->setStateSprite(image, ButtonLayer::kNormal);
    } else if (auto* layer = dynamic_cast<SpriteLayer*>(&node)) {
        layer->setSprite(image);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        // A picture that cannot be loaded leaves the sprite with the one it had.
        if (auto texture = textures().addImage(image))
            sprite->setSpriteFrame(engine::SpriteFrame::whole(texture));
    }
}

/// A sprite is animated itself, a sprite layer through its picture.
std::shared_ptr<Sprite> animatedSprite(const std::shared_ptr<Node>& node) {
    // A null node fails both casts and gives null, so callers need no check of their own for a
    // node that has gone.
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(node)) return sprite;
    const auto layer = std::dynamic_pointer_cast<SpriteLayer>(node);
    return layer ? layer->getSprite() : nullptr;
}

/// Where the eyes look: a fixed distance from where they rest, towards a point of the world.
class Gaze {
public:
    // The resting place is read here, once, so the eyes have to be at rest when the gaze is made.
    explicit Gaze(const std::shared_ptr<Node>& eyes) : m_eyes(eyes), m_rest(eyes->getPosition()) {}

    void follow(Vec2 point) const {
        const auto eyes = m_eyes.lock();
        if (!eyes) return;
        // The touch comes in world coordinates, while the resting place is in those of the eyes'
        // parent.
        const Vec2 local = eyes->getParent() ? eyes->getParent()->convertToNodeSpace(point) : point;
        const Vec2 towards = local - m_rest;
        // Straight ahead is to the right, also for a finger right on the eyes.
        const float angle = towards == Vec2(0) ? 0 : std::atan2(towards.y, towards.x);
        // The distance is measured from the resting place and not from the present position, so
        // moves do not add up. Resting at (100, 50) with the finger straight above, the eyes go to
        // (100, 55) however far off it is.
        eyes->setPosition(m_rest + kEyeRadius * Vec2(std::cos(angle), std::sin(angle)));
    }

    void rest() const {
        if (const auto eyes = m_eyes.lock()) eyes->setPosition(m_rest);
    }

private:
    std::weak_ptr<Node> m_eyes;
    Vec2 m_rest;
};

/// The direction's place for the centre of an arrow: so much of the layer's size and so much of the arrow's.
struct ArrowPlace {
    float layerX, layerY;
    float arrowX, arrowY;
};

// clang-format off
constexpr std::array<ArrowPlace, 8> kArrowPlaces{{
    {0.5F, 1.0F,  0.00F,  0.50F},  // above
    {1.0F, 1.0F,  0.25F,  0.25F},  // upper right
    {1.0F, 0.5F,  0.50F,  0.00F},  // right
    {1.0F, 0.0F,  0.25F, -0.25F},  // lower right
    {0.5F, 0.0F,  0.00F, -0.25F},  // below
    {0.0F, 0.0F, -0.25F, -0.25F},  // lower left
    {0.0F, 0.5F, -0.50F,  0.00F},  // left
    {0.0F, 1.0F, -0.25F,  0.25F},  // upper left
}};
// clang-format on

Vec2 arrowCentre(Size layer, Size arrow, int direction) {
    // Directions count from 1, clockwise from the top; a number outside 1 to 8 gives the origin.
    if (direction < 1 || direction > static_cast<int>(kArrowPlaces.size())) return Vec2(0);
    const ArrowPlace& place = kArrowPlaces[direction - 1];
    // For direction 3, a layer of 200 by 100 and an arrow of 40 by 20, the centre is (220, 50):
    // half the arrow's width beyond the right edge, at mid height.
    return {layer.width * place.layerX + arrow.width * place.arrowX,
            layer.height * place.layerY + arrow.height * place.arrowY};
}

std::shared_ptr<Node> makeObject(const OneByOne& data, int number) {
    // The first source that is given wins: numbered image files, then the list of frame names,
    // then numbered frames of a sheet. With a list, the number plays no part and each object runs
    // the same loop.
    if (data.imageFormat) return Sprite::create(numbered(*data.imageFormat, number));
    if (!data.animateImages.empty()) {
        std::vector<engine::SpriteFrame> frames;
        for (const std::string& name : data.animateImages) {
            if (auto frame = textures().getSpriteFrame(name)) frames.push_back(*frame);
        }
        // Names without a frame were skipped above; with none left there is no first frame to make
        // the sprite from.
        if (frames.empty()) return nullptr;
        auto sprite = std::make_shared<Sprite>(frames.front());
        sprite->runAction(actions::repeatForever(actions::animate(frames, kObjectFrame)));
        return sprite;
    }
    if (data.plistImageFormat)
        return Sprite::createWithSpriteFrameName(numbered(*data.plistImageFormat, number));
    cclog("[newOneByOneLayers]no picture is named for the objects of base tag %d", data.baseTag);
    return nullptr;
}

/// A tool needs its picture as it is made.
std::shared_ptr<Layer> toolFor(const LayoutItem& item) {
    return ToolLayer::create(item.image, {.canPickUp = true});
}

LayoutItem recordOf(const LayoutRow& row) {
    return {.x = row.x, .y = row.y, .z = row.z, .tag = row.tag, .image = row.image};
}

std::vector<LayoutItem> recordsOf(const std::vector<LayoutRow>& rows,
                                  const std::function<void(LayoutItem&, const LayoutRow&)>& finish) {
    std::vector<LayoutItem> records;
    // Each record is finished in place before the next is added, because growth of the vector may
    // move the records and end the reference.
    for (const LayoutRow& row : rows) finish(records.emplace_back(recordOf(row)), row);
    return records;
}

std::vector<LayoutItem> buttonRecords(const std::vector<LayoutRow>& rows, bool withEffect) {
    return recordsOf(rows, [withEffect](LayoutItem& item, const LayoutRow& row) {
        item.class_ = classOf<ButtonLayer>;
        item.touch = kClickable;
        // The row's action is copied into the callback, which may run long after the rows are
        // gone.
        item.attributes = [withEffect, action = row.action](ButtonLayer& button) {
            button.dimOnPress = button.enableOnTouchAnimation = withEffect;
            button.touchThroughTransparentStrict = true;
            button.minClickInterval = kClickInterval;
            button.clickHandler = action;
        };
    });
}

}  // namespace

Marks& marksOf(const Node& node) {
    return base::marksOf<Marks>(node);
}

void blinkLayer(Node& layer) {
    // Ends every action of the node, not just an earlier blink, so a move that is under way stops
    // too.
    layer.stopAllActions();
    layer.runAction(blinking());
}

void blinkRepeatLayer(Node& layer) {
    layer.stopAllActions();
    layer.runAction(actions::repeatForever(blinking()));
}

Operation layerFrameAnimation(const std::shared_ptr<Node>& layer, const std::string& frameFormat,
                              const std::vector<int>& numbers, double secondsPerFrame, bool loop) {
    // Holds the layer weakly, so a stored operation does not keep it alive.
    return [weak = std::weak_ptr(layer), frameFormat, numbers, secondsPerFrame, loop] {
        const auto node = weak.lock();
        const auto sprite = animatedSprite(node);
        if (!sprite) return cclog("[layerFrameAnimation]the layer has no sprite to animate");
        std::vector<engine::SpriteFrame> frames;
        for (const int number : numbers) {
            if (auto frame = textures().getSpriteFrame(numbered(frameFormat, number)))
                frames.push_back(*frame);
        }
        // An endless loop of no length would never let time pass, so it is refused; a single run
        // of no length is allowed.
        if (frames.empty() || (loop && secondsPerFrame <= 0)) return;
        Marks& marks = marksOf(*node);
        // Two runs at once would both set the sprite's frame, so the earlier one is stopped before
        // its handle is overwritten.
        marks.layerFrameAnimation.stop();
        marks.layerFrameAnimation =
            sprite->runAction(looped(actions::animate(frames, secondsPerFrame), loop));
    };
}

Operation layerChangeImageAnimation(const std::shared_ptr<Node>& layer, const std::string& imageFormat,
                                    const std::vector<int>& numbers, double secondsPerImage, bool loop) {
    return [weak = std::weak_ptr(layer), imageFormat, numbers, secondsPerImage, loop] {
        const auto node = weak.lock();
        if (!node || numbers.empty() || (loop && secondsPerImage <= 0)) return;
        std::vector<Action> steps;
        for (const int number : numbers) {
            // The plain pointer will do here: the action runs on this very node and is not run
            // without it.
            steps.push_back(actions::call(
                [shown = node.get(), image = numbered(imageFormat, number)] { showImage(*shown, image); }));
            // The last picture is followed by a delay too, so that a loop holds it as long as the
            // others: three pictures at 0.2 seconds make a round of 0.6.
            steps.push_back(actions::delay(secondsPerImage));
        }
        Marks& marks = marksOf(*node);
        marks.layerChangeImageAnimation.stop();
        marks.layerChangeImageAnimation = node->runAction(looped(actions::sequence(std::move(steps)), loop));
    };
}

void configMovingEye(const MovingEye& config) {
    if (!config.eyesLayer) return cclog("[configMovingEye]there are no eyes to move");
    // Each handler below takes a copy, which carries the same resting place and a weak pointer to
    // the eyes, so the handlers go on harmlessly once the eyes are gone.
    const Gaze gaze(config.eyesLayer);

    // The replacements live in the layer, so they need not keep it alive.
    for (const auto& layer : config.touchLayers) {
        Layer* const owner = layer.get();
        layer->replace<&Layer::onTouchBegan>([owner, gaze](Vec2 point) {
            gaze.follow(point);
            // The qualified call skips virtual dispatch and runs Layer's own handling, whose
            // answer is passed on.
            return owner->Layer::onTouchBegan(point);
        });
        layer->replace<&Layer::onTouchMoved>([owner, gaze](Vec2 point) {
            gaze.follow(point);
            owner->Layer::onTouchMoved(point);
        });
        layer->replace<&Layer::onTouchEnded>([owner, gaze](Vec2 point) {
            gaze.rest();
            owner->Layer::onTouchEnded(point);
        });
    }
    for (const auto& tool : config.tools) {
        tool->addTouchBeganAction([gaze](ToolLayer&, Vec2 point) { gaze.follow(point); });
        tool->addTouchMovedAction([gaze](ToolLayer&, Vec2 point) { gaze.follow(point); });
        tool->addTouchEndedAction([gaze](ToolLayer&, Vec2) { gaze.rest(); });
    }
}

void boardSlideAppear(Node* layer) {
    if (!layer) return;
    layer->setVisible(true);
    if (Node* parent = layer->getParent()) parent->setVisible(true);
    // An earlier slide still running would go on moving the board after it has been placed anew.
    layer->stopAllActions();

    const Size canvas = G::canvasSize();
    const float width = layer->getBoundingBox().width;
    // On a canvas 1000 wide, a board of 400 starts centred at 1400, fully off the right side. The
    // move of -(500 + 400) then brings its centre to 500, the middle.
    placeCentre(*layer, {canvas.width + width, canvas.height / 2});
    layer->runAction(actions::eased(engine::ease::elasticInOut(kBoardSpring),
                                    actions::moveBy(kBoardSlide, {-(canvas.width / 2 + width), 0})));
}

void toolPickupEffect(Node& tool, bool pickUp) {
    std::vector<Action> steps;
    // Only putting down waits first, so that it takes 0.99 seconds against 0.81 for picking up.
    if (!pickUp) steps.push_back(actions::delay(kPutDownPause));
    steps.push_back(actions::scaleTo(kSquashStep, Vec2(1.2F, 0.8F)));
    steps.push_back(actions::scaleTo(kSquashStep, Vec2(0.9F, 1.1F)));
    // Ends at scale 1 whatever the scale was before.
    steps.push_back(actions::scaleTo(kSquashStep, 1.0F));
    tool.runAction(actions::sequence(std::move(steps)));
}

void addScratchLayers(const std::vector<ScratchRow>& rows, Node& parent,
                      const std::shared_ptr<Sprite>& brush) {
    for (const ScratchRow& row : rows) {
        auto layer = ScratchLayer::create();
        layer->scratchOut = row.scratchOut;
        layer->scratchSprite = Sprite::create(row.image);
        // The brush takes the blending of its layer's mode, so layers of either mode cannot share one.
        if (brush) {
            layer->brushSprite = std::make_shared<Sprite>(brush->getSpriteFrame());
            layer->brushSprite->setScale(brush->getScale());
            layer->brushSprite->setRotation(brush->getRotation());
            layer->brushSprite->setOpacity(brush->getOpacity());
        }
        layer->setupScratch(brush != nullptr);
        layer->reset();
        layer->isTouchEnabled = true;
        // The row names the low corner: at (10, 20) a layer of 200 by 100 gets its centre at (110,
        // 70).
        placeCentre(*layer, Vec2(row.x, row.y) + layer->getContentSize().centre());

        // Off stage it lets its picture go, and takes it up again on its way back.
        ScratchLayer* const owner = layer.get();
        // Shared by the two hooks: leaving writes the path and entering reads it. On the first
        // entry it is still empty, so the sprite made above stays.
        auto image = std::make_shared<std::optional<std::string>>();
        layer->replace<&Layer::onExit>([owner, image] {
            // The path has to be read before the sprite is let go, since the texture is reached
            // through it.
            if (owner->scratchSprite) *image = owner->scratchSprite->getTexture()->path();
            owner->scratchSprite.reset();
            owner->ScratchLayer::onExit();
        });
        layer->replace<&Layer::onEnter>([owner, image] {
            if (*image) owner->scratchSprite = Sprite::create(**image);
            owner->ScratchLayer::onEnter();
        });
        parent.addChild(layer, row.z, row.tag);
    }
}

void resetMaskLayer(int tag, Node& parent) {
    const auto layer = parent.getChildByTag<ScratchLayer>(tag);
    if (!layer) return cclog("[resetMaskLayer]there is no scratch layer of tag %d", tag);
    layer->reset();
    layer->setVisible(true);
}

std::vector<std::shared_ptr<Node>> getOneByOneLayers(const OneByOne& data, const Node& parent) {
    std::vector<std::shared_ptr<Node>> found;
    for (int number = 1; number <= data.cout; ++number) {
        // Numbers start at 1, so base tag 100 with three objects looks up 101 to 103. Missing ones
        // are left out, so a place in the result need not match the object's number.
        if (auto child = parent.getChildByTag(data.baseTag + number)) found.push_back(std::move(child));
    }
    return found;
}

void newOneByOneLayers(const OneByOne& data, Node& parent, bool hide) {
    // Comes before the loop, because makeObject looks frames up by name.
    if (data.plist) textures().addSpriteFrames(*data.plist, data.plistImage);
    for (int number = 1; number <= data.cout; ++number) {
        const int tag = data.baseTag + number;
        auto object = parent.getChildByTag(tag);
        if (object) {
            // An object that is already there is used again with its picture, and only made opaque
            // in case it had been faded out.
            object->setOpacity(255);
        } else {
            object = makeObject(data, number);
            // A number without a picture is passed over, and its tag stays free for a later call
            // to try again.
            if (!object) continue;
            parent.addChild(object, data.z, tag);
        }
        // When there are fewer places than objects, the rest stay where they are.
        if (static_cast<size_t>(number) <= data.xy.size()) placeCorner(*object, data.xy[number - 1]);
        marksOf(*object).isDrop = false;
        object->setVisible(!hide);
    }
}

void addArrowToLayer(Node& layer, int direction, bool repeat, bool hide, std::optional<Vec2> point) {
    Marks& marks = marksOf(layer);
    // The weak pointer expires with the arrow, so a new one can be added once the old is gone.
    // Until then a call with another direction or point changes nothing.
    if (!marks.arrowLayer.expired()) return;
    const auto arrow = Sprite::create(numbered(kArrowImage, direction));
    if (!arrow) return;
    arrow->setPosition(
        point.value_or(arrowCentre(layer.getContentSize(), arrow->getContentSize(), direction)));
    layer.addChild(arrow, kArrowZ);
    marks.arrowLayer = arrow;
    if (repeat) blinkRepeatLayer(*arrow);
    if (hide) arrow->setVisible(false);
}

std::vector<LayoutItem> modelStaticLayoutData(const std::vector<LayoutRow>& rows) {
    return recordsOf(rows, [](LayoutItem& item, const LayoutRow&) { item.class_ = classOf<SpriteLayer>; });
}

std::vector<LayoutItem> modelFrameAnimationLayoutData(const std::vector<LayoutRow>& rows) {
    return recordsOf(rows, [](LayoutItem& item, const LayoutRow&) {
        item.class_ = classOf<SpriteLayer>;
        // Moves the name over and leaves the image empty, so that the record names a sheet frame
        // and no longer an image file.
        item.spriteFrameName = std::exchange(item.image, {});
    });
}

std::vector<LayoutItem> modelButtonLayoutData(const std::vector<LayoutRow>& rows) {
    return buttonRecords(rows, false);
}

std::vector<LayoutItem> modelButtonEffectLayoutData(const std::vector<LayoutRow>& rows) {
    return buttonRecords(rows, true);
}

std::vector<LayoutItem> modelToolLayoutData(const std::vector<LayoutRow>& rows) {
    return recordsOf(rows, [](LayoutItem& item, const LayoutRow&) {
        item.class_ = toolFor;
        item.touch = kClickable;
        item.attributes = [](ToolLayer& tool) {
            // Both callbacks act on the tool handed to them and capture nothing, so the same
            // record can serve any number of tools.
            tool.addTouchBeganAction([](ToolLayer& held, Vec2) { toolPickupEffect(held, true); });
            tool.addTouchEndedAction([](ToolLayer& held, Vec2) { toolPickupEffect(held, false); });
        };
    });
}

}  // namespace extras::effect_kit
