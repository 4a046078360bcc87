/*
 * Builds dialogs and advert cards as node trees: the panel is the root, and texts and buttons are
 * its children, placed in the panel's own points. Every button goes through addButton, so the
 * order in which buttons are added is the index that an answer carries. What the popup does when
 * answered, and the screen or advert it belongs to, is left for the caller to fill in.
 */
#include "host/overlay/Popup.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace host {
using namespace engine;
namespace {

constexpr Size kDialogSize{560, 400};
constexpr Size kCardSize{560, 800};
constexpr Size kPillSize{210, 84};
constexpr Size kCloseSize{84, 84};
constexpr float kTextWidth = 470;
constexpr float kPillSpacing = 230;

constexpr Color kCream{255, 247, 236};
constexpr Color kPlum{92, 40, 84};
constexpr Color kRose{214, 62, 124};

/// A question must stay answerable even when its picture is missing.
std::shared_ptr<Node> pictureOr(const std::string& image, Color fill, Size size) {
    if (auto sprite = Sprite::create(image)) return sprite;
    auto plain = std::make_shared<ColorLayer>(fill, size);
    // Callers place either kind of node by its centre, so the plain layer has to heed its anchor
    // point as a sprite does.
    plain->ignoreAnchorForPosition(false);
    return plain;
}

std::shared_ptr<Label> addText(Node& parent, const std::string& text, const TextStyle& style, Color color,
                               Vec2 centre) {
    auto label = std::make_shared<Label>(text, style);
    label->setColor(color);
    label->setPosition(centre);
    parent.addChild(label);
    return label;
}

void addButton(Popup& popup, const std::shared_ptr<Node>& button, Vec2 centre) {
    button->setPosition(centre);
    popup.panel->addChild(button);
    popup.buttons.push_back(button);
}

// The label is centred by kPillSize whichever node pictureOr returns, so the button pictures have
// to be of that size.
void addPill(Popup& popup, const std::string& text, bool agrees, Vec2 centre) {
    const auto pill = pictureOr(agrees ? "host/dialog/yes.png" : "host/dialog/no.png", kRose, kPillSize);
    const TextStyle style{.font = "Quicksand-Bold", .size = 34};
    // The shadow goes in first to lie beneath the white text, two points lower.
    addText(*pill, text, style, kPlum, kPillSize.centre() + Vec2(0, 1))->setOpacity(150);
    addText(*pill, text, style, kWhite, kPillSize.centre() + Vec2(0, 3));
    addButton(popup, pill, centre);
}

}  // namespace

Popup makeDialog(DialogText text) {
    Popup popup{.panel = pictureOr("host/dialog/panel.png", kCream, kDialogSize)};
    const float middle = kDialogSize.width / 2;

    const bool hasTitle = !text.title.empty();
    if (hasTitle) addText(*popup.panel, text.title, {.font = "Lobster", .size = 48}, kRose, {middle, 312});
    // Without a title the message grows into its room: 210 high around 232 spans 127 to 337, while
    // 156 around 206 ends at 284, below the title. Both stay above the pills, which reach up to
    // 126.
    const TextStyle style{.font = "Quicksand-Bold",
                          .size = 30,
                          .box = Size{kTextWidth, hasTitle ? 156.0F : 210.0F},
                          .verticalAlignment = VerticalAlignment::Centre};
    addText(*popup.panel, text.message, style, kPlum, {middle, hasTitle ? 206 : 232});

    // Centres the row on the panel: one button stands at 280, two at 165 and 395. Pills 210 wide
    // leave gaps of 20.
    float x = middle - kPillSpacing * static_cast<float>(text.buttons.size() - 1) / 2;
    for (const std::string& button : text.buttons) {
        // No button exists yet on the first pass alone, so the first text gets the agreeing
        // picture.
        addPill(popup, button, popup.buttons.empty(), {x, 84});
        x += kPillSpacing;
    }
    // Moved last, because the labels and the loop above still read it.
    popup.dialog = std::move(text);
    return popup;
}

Popup makeCard(const std::string& image, const std::string& okText) {
    Popup popup{.panel = pictureOr(image, kCream, kCardSize)};
    if (!okText.empty()) addPill(popup, okText, true, {kCardSize.width / 2, 90});
    // Has to be added last, since dismissing answers with the last button. Its index is 1 after an
    // OK button and 0 without one.
    addButton(popup, pictureOr("host/close.png", kRose, kCloseSize), kCardSize.extent() - 30.0F);
    return popup;
}

}  // namespace host
