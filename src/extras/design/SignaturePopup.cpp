// The popup in which the player signs the card with a finger.

#include "base/Environment.h"
#include "extras/design/Card.h"
#include "kit/bench/Shelves.h"
#include "kit/toolbox/Helper.h"

namespace extras::design {
namespace {

// The bench numbers its colours from 1, so colour 1 is entry 0 and colour 8 is entry 7. The loop
// in createDrawNode runs to this array's size, so a new entry also asks the bench for one more
// tool.
constexpr std::array<Color, 8> kSignatureColours{{
    {255, 239, 57},
    {57, 215, 255},
    {255, 57, 173},
    {78, 212, 103},
    {243, 77, 26},
    {255, 27, 91},
    {0, 0, 0},
    {204, 0, 255},
}};

struct PanelButton {
    const char* image;
    float x;
};

constexpr PanelButton kClose{"design/sign/1.png", 50};
constexpr PanelButton kClear{"design/sign/2.png", 315};
constexpr PanelButton kDone{"design/sign/3.png", 580};

constexpr Size kPadSize{658, 471};
constexpr Vec2 kPadCorner{24, 257};

std::shared_ptr<ButtonLayer> addPanelButton(Layer& panel, const PanelButton& spec,
                                            std::function<void()> click) {
    // The cast is unchecked and relies on class_ naming ButtonLayer; the two must change together.
    auto button = std::static_pointer_cast<ButtonLayer>(panel.layOut(
        {.class_ = classOf<ButtonLayer>, .x = spec.x, .y = 40, .z = 2, .touch = 1, .image = spec.image}));
    button->touchSound = config_sound_effects().common_share_close;
    button->clickHandler = [click = std::move(click)](ButtonLayer&) { click(); };
    return button;
}

}  // namespace

// A colour outside 1 to 8 throws from at(): even 0 becomes a huge index after the subtraction and
// the cast. Before a pad exists the call does nothing.
void Card::reloadBrush(int colour) {
    if (m_layerDraw) m_layerDraw->setBrushColor(kSignatureColours.at(static_cast<size_t>(colour - 1)));
}

std::shared_ptr<Layer> Card::createDrawNode(const std::function<void()>& closeHandler,
                                            const std::function<void()>& aCloseCallback) {
    const auto popup = kit::Helper::createFullScreenDarkLayer();

    const auto panel = SpriteLayer::create("design/sign/bg.png");
    panel->setScale(G::iOSValue2(0.8F, 1.0F));
    panel->setPosition(popup->getContentSize().centre());
    popup->addResponder(panel, 2, 101);

    auto pad = LayerDraw::create(kPadSize);
    addPanelButton(*panel, kClose, closeHandler);
    // The handler holds the pad weakly, so the button does not keep it alive, and a click after
    // the pad is gone does nothing.
    addPanelButton(*panel, kClear, [pad = std::weak_ptr(pad)] {
        if (const auto drawing = pad.lock()) drawing->clearCanvas();
    });
    addPanelButton(*panel, kDone, [pad = std::weak_ptr(pad), aCloseCallback, closeHandler] {
        // An untouched pad leaves the earlier picture alone. Clearing counts as painting, so Clear
        // followed by Done replaces that picture with an empty one. Saving comes before both
        // callbacks, so they already find the new file.
        if (const auto drawing = pad.lock(); drawing && drawing->isPainted())
            drawing->saveToImage(kSignatureFile);
        notify(aCloseCallback);
        notify(closeHandler);
    });

    const auto colours = kit::config_bench::createSignBench({635, 100}, 1, 8);
    colours->setPosition({panel->getContentSize().width / 2, G::canvasOrigin().y + 180});
    colours->bounces = false;
    panel->addChild(colours, 101);
    popup->addToTouchResponders(colours);
    colours->setTouchPriority(102);
    // One holder is shared by all the handlers, so each can shrink the tool another one enlarged.
    // It is weak because a tool's own action would otherwise keep that tool alive.
    const auto current = std::make_shared<std::weak_ptr<ToolLayer>>();
    for (int colour = 1; colour <= static_cast<int>(kSignatureColours.size()); ++colour) {
        const auto button = colours->getTool(1, colour);
        if (!button) continue;
        button->addTouchBeganAction([card = weakOf(*this), colour, current](ToolLayer& sender, Vec2) {
            if (const auto held = card.lock()) held->reloadBrush(colour);
            const auto previous = current->lock();
            // Without this return, a second touch on the chosen tool would enlarge it and then, as
            // it is also the previous one, shrink it to 1.
            if (previous.get() == &sender) return;
            sender.setScale(1.1F);
            if (previous) previous->setScale(1);
            *current = std::static_pointer_cast<ToolLayer>(sender.shared_from_this());
        });
    }

    SignatureMarks& marks = signatureMarks();
    if (marks.s_firstTimeEnterScene || marks.s_resetLayerDraw) {
        // The pad has no strokes yet, so this overwrites the last signature with a blank. Saving
        // does not mark the pad as painted.
        pad->saveToImage(kSignatureFile);
        marks = {};
    }
    pad->setPosition(kPadCorner + kPadSize.centre());
    pad->setBrush("design/sign/fire.png");
    panel->addChild(pad, 200);
    popup->addToTouchResponders(pad);
    pad->setTouchPriority(103);

    // reloadBrush works through m_layerDraw, so the pad is stored first. The brush was set above,
    // because a colour tints only a brush that is already there.
    m_layerDraw = pad;
    reloadBrush(1);
    return popup;
}

}  // namespace extras::design
