/*
 * Free functions that fit out a root layer: they switch on its input, add scenery, buttons and
 * sparkles to it, and handle its music and its way to the map. They keep no state of their own;
 * what must last beyond a call is copied into the action or handler that needs it.
 */
#include "screens/Screen.h"

#include "kit/promotion/MoreGamesUI.h"
#include "kit/toolbox/Helper.h"

namespace screens {

void takeInput(Layer& root) {
    root.enableTouchDispatching(true);
    root.enableKeypadHandling(true);
}

void addBackground(Layer& root, const std::shared_ptr<Layer>& background) {
    background->touchThroughTransparent = true;
    root.addResponder(background, -999, 10);
}

void stopOwnMusic() {
    const auto next = game_app().currentScene();
    // With no current scene there is no other music to spare, so it is stopped then too.
    if (!next || !next->isOnStage()) audio().stopMusic();
}

void leaveForMap(Node& timerOwner, const TransitionMaker& transition, double duration) {
    // The capture has to be by value: the action fires after this function has returned, when a
    // reference to its parameters would dangle.
    timerOwner.runAction(
        actions::after(0.25, [=] { game_app().switchWithScene(scene_map, {}, transition, duration); }));
}

void jumpForEver(Node& button) {
    // The jump has no displacement, so the button lands where it started and does not drift
    // however often it repeats.
    button.runAction(actions::repeatForever(actions::jumpBy(1, {0, 0}, 20, 1)));
}

LayoutItem from(const layoutData& record, LayoutItem item, Vec2 offset) {
    item.x = record.x + offset.x;
    item.y = record.y + offset.y;
    item.image = record.image;
    return item;
}

void addHomeButton(Layer& root, const std::shared_ptr<MenuLayer>& menu, LayoutItem item, int menuZOrder) {
    menu->homeSceneCreateFunc = scene_home;
    menu->setVisible(false);
    root.addChild(menu, menuZOrder);

    // The class must be set before layOut builds the item, or the cast to ButtonLayer would be
    // invalid.
    item.class_ = classOf<ButtonLayer>;
    auto& button = static_cast<ButtonLayer&>(*root.layOut(item));
    button.minClickInterval = 1;
    button.tapHandler = [menu](Layer&) { menu->onHome(); };
}

std::shared_ptr<ButtonLayer> addMoreGamesButton(Layer& parent, const LayoutItem& item,
                                                std::optional<bool> hideBannerAdOnPopup) {
    // The item's image and class play no part here, as createButton makes the button from the
    // more-games data.
    auto button = MoreGamesUI::createButton(G::moreGamesData(), hideBannerAdOnPopup);
    button->setAnchorPoint({0, 0});
    button->setPosition({item.x, item.y});
    button->setScale(item.scale);
    button->setTag(item.tag);
    parent.addResponder(button, item.z, item.touch);
    return button;
}

void addSparkles(Layer& root) {
    const auto sparkles = Helper::createParticle();
    for (const auto& emitter : sparkles->getChildren()) emitter->setPositionY(G::iOSValue(906, 1070, 970));
    root.addChild(sparkles, 8);
}

}  // namespace screens
