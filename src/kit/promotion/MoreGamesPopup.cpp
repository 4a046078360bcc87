/*
 * Builds the popup that lists the feed's games, or a label in their place if there are none.
 * createMoreGames puts a panel on a dark layer, and addList fills it with one row per app, each
 * with an icon, a name and a button. A tap goes from the list to the row's handler, which replays
 * it on the button if it falls there. Rows copy the texts they need, so the finished popup does
 * not refer to the feed.
 */
#include "engine/nodes/Label.h"
#include "host/net/Address.h"
#include "kit/bench/Sidebar.h"
#include "kit/menu/Popups.h"
#include "kit/promotion/MoreGamesData.h"
#include "kit/toolbox/Helper.h"

namespace kit {
namespace {

/// Icons are shown as if they had this side, which fits the frame on them; a row has room for about this many
/// bytes of a name.
constexpr float kIconSide = 144;
constexpr size_t kLongestName = 120;
constexpr int kFreeButtonTag = 1;
constexpr int kAwaitingPixelsTag = 2;

std::string artFolder() {
    // For a studio code "x" this gives "moregames/x/landscape/ipad/" in landscape and
    // "moregames/x/ipad/" otherwise.
    return "moregames/" + config_popup::studio() + (G::isOrientationLandscape() ? "/landscape/" : "/") +
           "ipad/";
}

void addCentred(Node& parent, const std::shared_ptr<Node>& child, Vec2 centre, float scale = 1) {
    // A null child is left out, and the rest of the row is still built.
    if (!child) return;
    child->setPosition(centre);
    child->setScale(scale);
    parent.addChild(child);
}

/// At most that many bytes of the text, cut between two characters.
std::string shortened(const std::string& text, size_t bytes) {
    // Past this line text[bytes] exists and is the first byte to be dropped. While it is a UTF-8
    // continuation byte, the cut moves back: "aé" is 61 C3 A9, so a limit of 2 would split the é,
    // and the result is "a".
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

void addAtCorner(Node& parent, const std::shared_ptr<Node>& child, Vec2 corner) {
    child->setAnchorPoint({0, 0});
    child->setPosition(corner);
    parent.addChild(child);
}

/// An icon may be as large as a feed allows, and is decoded away from the list: it shows once its pixels are
/// there, rather than hold up the frame that opens the list.
void showOnceDecoded(const std::shared_ptr<Sprite>& icon) {
    if (icon->getTexture()->takeDecoded()) return;
    icon->setVisible(false);
    // Asks again each frame until the pixels are there, then stops itself by its tag. The icon
    // owns this action, so a strong pointer in it would keep the icon alive in a circle.
    icon->runAction(actions::every(engine::toSeconds(engine::kFrame),
                                   [weak = std::weak_ptr(icon)] {
                                       const auto waiting = weak.lock();
                                       if (!waiting || !waiting->getTexture()->takeDecoded()) return;
                                       waiting->setVisible(true);
                                       waiting->stopActionByTag(kAwaitingPixelsTag);
                                   }),
                    kAwaitingPixelsTag);
}

void addIconAndName(Node& cell, const MoreGamesApp& app) {
    const auto icon = createIcon(app.icon_file);
    if (!icon) return;
    const Size card = cell.getContentSize();
    // The longer side becomes 144 and the shape is kept: a 256 by 128 icon gets a fit of 0.5625
    // and a side of 144 by 72.
    const float fit = kIconSide / std::max(icon->getContentSize().width, icon->getContentSize().height);
    const Vec2 side = icon->getContentSize().extent() * fit;
    const Vec2 corner(19, card.height / 2 - side.y / 2 + 12);
    // The icon is drawn at nine tenths of `side`, so this centre puts its lower left corner
    // exactly on `corner`.
    const Vec2 centre = corner + side * 0.9F / 2.0F;

    addCentred(cell, Sprite::create("moregames/6.png"), centre);
    addCentred(cell, icon, centre, 0.9F * fit);
    showOnceDecoded(icon);
    addCentred(cell, Sprite::create("moregames/7.png"), centre, 0.965F);

    const auto name = std::make_shared<engine::Label>(
        shortened(app.name, kLongestName),
        engine::TextStyle{
            .size = 26, .box = Size{card.width - side.x - 60, 78}, .alignment = engine::TextAlignment::Left});
    name->setColor(engine::kBlack);
    // The name starts 10 to the right of the icon's full box, with its top 30 below the top of
    // that box. Given the width set above, its box ends 31 short of the card's right edge,
    // whatever the icon's shape.
    addAtCorner(cell, name, corner + side + Vec2(10, -78 - 30));
}

std::shared_ptr<ButtonLayer> makeFreeButton(const MoreGamesApp& app) {
    auto button = ButtonLayer::create(artFolder() + "free.png");
    button->setTag(kFreeButtonTag);
    button->touchSound = config_sound_effects().common_menu_item_click;
    // Both addresses are captured as copies, since a refresh empties the feed's list while the
    // button may still be there.
    button->clickHandler = [ping = app.click_callback, url = app.url](ButtonLayer& sender) {
        if (host::isWebAddress(ping)) host::WebRequest().httpGet(ping, {});
        if (!url.empty()) sender.runAction(actions::after(0.2, [url] { Utils::sharedUtils().openURL(url); }));
    };
    return button;
}

std::shared_ptr<Layer> makeCell(const MoreGamesApp& app) {
    auto cell = SpriteLayer::create(artFolder() + "entry.png");
    const Size card = cell->getContentSize();
    addIconAndName(*cell, app);
    const auto button = makeFreeButton(app);
    addAtCorner(*cell, button, {card.width - button->getContentSize().width + 150, 0});
    // Widened only now, because addIconAndName takes the width of the name's box from the cell.
    // With a card of 600 and a button of 200, the button starts at 550 and ends at 750, which is
    // 50 beyond the new width of 700.
    cell->setContentSize({card.width + 100, card.height});
    return cell;
}

/// The list hands taps to whole rows, and a row passes on those that fall on its button.
void pressFreeButton(Layer& cell, Vec2 point) {
    // Not tested for null: makeCell gives each row a button with this tag.
    const auto button = cell.getChildByTag<Layer>(kFreeButtonTag);
    button->isTouchEnabled = true;
    if (!button->touchHit(point)) return;
    // Both phases are sent at the same point, so the button sees a complete tap.
    button->sendTouch(TouchPhase::Began, point);
    button->sendTouch(TouchPhase::Ended, point);
}

void addList(Layer& panel, const std::vector<MoreGamesApp>& apps) {
    const bool isLandscape = G::isOrientationLandscape();
    const Size size = isLandscape ? G::iOSValue<Size>({639, 430}, {719, 430}, {717, 500})
                                  : G::iOSValue<Size>({625, 670}, {622, 670}, {728, 670});
    const auto list = config_sidebar::createSidebar(
        size, {.centerXOffset = 10, .buttonYPadding = 30, .noScaleOnClick = true, .noSoundOnClick = true});
    addCentred(panel, list, panel.getContentSize().centre() + (isLandscape ? Vec2(0) : Vec2(-17, -10)));
    panel.addToTouchResponders(list);

    // Numbers start at 1, hence the index one lower; three apps are added as 3, 2, 1.
    for (int number = static_cast<int>(apps.size()); number >= 1; --number) {
        const auto cell = makeCell(apps[number - 1]);
        list->addSubLayer(cell, number, pressFreeButton);
        // Shifts the cell from where it stands once the list has taken it in, so this must come
        // after addSubLayer.
        cell->setPositionX(cell->getPosition().x - 10);
    }
}

}  // namespace

std::shared_ptr<Layer> config_popup::createMoreGames(const Dismiss& closeCallback,
                                                     const MoreGamesData& moreGamesData) {
    const bool isLandscape = G::isOrientationLandscape();
    auto popup = Helper::createFullScreenDarkLayer();
    const auto panel = addPanel(*popup, artFolder() + "bg.png", 1, 1);
    const Vec2 close = isLandscape ? G::iOSValue<Vec2>({95, 450}, {138.5F, 450}, {92, 553})
                                   : G::iOSValue<Vec2>({570, 709}, {570, 698}, {599, 705});
    panel->layOut(closeButton(
        {.x = close.x, .y = close.y, .z = 2, .tag = 2, .touch = 10, .image = "moregames/close.png"},
        closeCallback));

    // The feed must hold a list by now, even an empty one: value() throws if there is none, as
    // before the first reply or during a refresh that is still waiting for it. MoreGamesButton
    // asks isReady before it opens this popup.
    if (const auto& apps = moreGamesData.getData().value().apps; !apps.empty()) {
        addList(*panel, apps);
    } else {
        const engine::TextStyle style{.font = "Helvetica-Bold",
                                      .size = G::iOSValue2(70, isLandscape ? 90 : 80)};
        addCentred(*panel, std::make_shared<engine::Label>("Coming Soon...", style),
                   panel->getContentSize().centre());
    }
    return popup;
}

}  // namespace kit
