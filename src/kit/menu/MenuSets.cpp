/*
 * Builds the menu for each kind of screen from one table of buttons, leaving out the types that a
 * screen does not want. The table's order sets the slots, because MenuLayer numbers sliding
 * buttons as they are added. The screen's extras are copied in after the buttons, which is early
 * enough since the handlers read them when pressed. load has to run before the first menu is made,
 * as a menu copies the defaults when it is constructed.
 */
#include "kit/menu/MenuSets.h"

#include <set>

namespace kit::config_menu {
namespace {

using enum MenuLayer::Type;
using Types = std::set<MenuLayer::Type>;

// Decides which of the menu's add methods takes the button.
enum class Place { Corner, Column, Row };

struct MenuButtonSpec {
    Place place;
    MenuLayer::ButtonSpec button;
};

/// In the order in which they stand.
std::vector<MenuButtonSpec> allButtons() {
    const auto& art = G::menu().common;
    const SoundEffects& sfx = config_sound_effects();
    return {
        {Place::Corner, {typeMenu, art.menu.image, art.close.image, sfx.common_menu_toggle, false}},
        {Place::Corner, {typeForward, art.map.image, "", sfx.common_arrow, false}},
        {Place::Column, {typeSound, art.sound_on.image, art.sound_off.image, std::nullopt, false}},
        {Place::Column, {typeReset, art.reset.image}},
        {Place::Column, {typeCamera, art.camera.image, "", sfx.common_camera}},
        {Place::Column, {typeRateUs, art.rateus.image}},
        {Place::Column, {.type_ = typeMorePage, .closeMenuAfterClick = false, .isFixed = true}},
        {Place::Row, {typeHome, art.home.image}},
    };
}

std::shared_ptr<MenuLayer> createMenu(const Types& without, const MenuExtras& extras) {
    auto menu = MenuLayer::create();
    const float scale = G::iOSValue(0.7F, 0.97F, 0.8F);
    for (const auto& [place, button] : allButtons()) {
        // A type left out takes no slot, so the later ones move up: without the reset button, the
        // camera opens in the second slot of the column, not the third.
        if (without.contains(button.type_)) continue;
        if (place == Place::Corner) menu->addMetaButton(button, scale);
        if (place == Place::Column) menu->addVButton(button, scale);
        if (place == Place::Row) menu->addHButton(button, scale);
    }
    // The cast limits the assignment to the extras, so the buttons and the style stay as they are.
    static_cast<MenuExtras&>(*menu) = extras;

    // These replace the intervals that addButton set, so they must come after the buttons. A type
    // that has no button is passed over.
    for (const auto& [type, seconds] : {std::pair{typeMorePage, 1}, {typeForward, 3}, {typeBackward, 3}}) {
        if (const auto button = menu->getButton(type)) button->minClickInterval = seconds;
    }
    return menu;
}

std::shared_ptr<MenuLayer> createMenuWithoutBanner(const Types& without, const MenuExtras& extras) {
    auto menu = createMenu(without, extras);
    // Read when a popup is shown, so it can be set after the menu is built.
    menu->needHideBannerAdOnPopup = false;
    return menu;
}

}  // namespace

void load() {
    // Menus that already exist keep the style they copied.
    MenuLayer::defaults() = {.topLeftOffset = {10, 100},
                             .topRightOffset = {0, 100},
                             .defaultClickSound = config_sound_effects().common_menu_item_click};
}

std::shared_ptr<MenuLayer> createSpaMenu(const MenuExtras& extras) {
    auto menu = createMenu({}, extras);
    menu->replace<&MenuLayer::onBackward>(menu->current<&MenuLayer::onHome>());
    return menu;
}

std::shared_ptr<MenuLayer> createMakeupMenu(const MenuExtras& extras) {
    return createMenu({}, extras);
}

std::shared_ptr<MenuLayer> createDressMenu(const MenuExtras& extras) {
    return createMenu({}, extras);
}

std::shared_ptr<MenuLayer> createShowMenu(const MenuExtras& extras) {
    return createMenu({typeReset}, extras);
}

std::shared_ptr<MenuLayer> createDesignMenu(const MenuExtras& extras) {
    return createMenu({}, extras);
}

std::shared_ptr<MenuLayer> createNoBannerMenu(const MenuExtras& extras) {
    return createMenuWithoutBanner({typeReset, typeMorePage}, extras);
}

std::shared_ptr<MenuLayer> createCharactersMenu(const MenuExtras& extras) {
    // On Android the home button goes too, which leaves the row empty.
    return G::isAndroid() ? createMenuWithoutBanner({typeReset, typeMorePage, typeHome}, extras)
                          : createNoBannerMenu(extras);
}

}  // namespace kit::config_menu
