#pragma once

#include "kit/menu/MenuLayer.h"

/// Each kind of screen's menu, closed.
namespace kit::config_menu {

/// The loader of its module: sets the defaults of every menu.
void load();

/// Its onBackward is the home confirmation, unless the screen replaces that.
std::shared_ptr<MenuLayer> createSpaMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createMakeupMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createDressMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createShowMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createDesignMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createNoBannerMenu(const MenuExtras& extras = {});
std::shared_ptr<MenuLayer> createCharactersMenu(const MenuExtras& extras = {});

}  // namespace kit::config_menu
