#pragma once

#include "base/GameApplication.h"
#include "kit/menu/MenuLayer.h"

/// What the screens have in common. Each is a scene whose only child is a root layer, LayerMain.
namespace screens {

using namespace kit;

/// Lets the root layer have the touches and the back key.
void takeInput(Layer& root);

/// Adds the layer that holds the scenery, beneath all else. Only its own responders take touches.
void addBackground(Layer& root, const std::shared_ptr<Layer>& background);

/// For a root layer's onExit. Behind a transition the next screen has already started its own music, and
/// that plays on.
void stopOwnMusic();

/// A quarter of a second later, so that the button is seen and heard first.
void leaveForMap(Node& timerOwner, const TransitionMaker& transition, double duration = 0.5);

/// Draws the eye to the button that leads on.
void jumpForEver(Node& button);

/// `item` with the record's image, at the record's corner moved by `offset`.
LayoutItem from(const layoutData& record, LayoutItem item = {}, Vec2 offset = Vec2(0));

/// A button that calls the home confirmation of `menu`, which is put out of sight beneath the screen.
void addHomeButton(Layer& root, const std::shared_ptr<MenuLayer>& menu, LayoutItem item,
                   int menuZOrder = -100);

/// The more-games button, by its bottom-left corner.
std::shared_ptr<ButtonLayer> addMoreGamesButton(Layer& parent, const LayoutItem& item,
                                                std::optional<bool> hideBannerAdOnPopup = false);

/// The twinkles that drift down the selection screens.
void addSparkles(Layer& root);

}  // namespace screens
