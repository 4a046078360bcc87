/*
 * Builds the common frame of an activity and leaves its content to the derived class. The
 * constructor stacks background, bench and menu and wires the menu's hooks; onEnter then makes the
 * brushes and calls configTools, and onExit drops the brushes again. Both ways out go through
 * onMovingOn and a quarter-second delay, and the bench's arrow takes the same path as the menu's
 * onBackward.
 */
#include "screens/activity/BenchScreen.h"

#include "kit/toolbox/Helper.h"
#include "screens/activity/Figure.h"

namespace screens {

// Members are initialised in the order the header declares them, and createMenu is handed
// m_layerBackground, so the background must stay declared ahead of the menu. Setup may be a
// temporary, but the sounds are kept by reference and nextActivity as a bare pointer, so both must
// outlive the screen.
BenchScreen::BenchScreen(const Setup& setup)
    : m_layerBackground(makeBackground(setup.room, setup.figure, 10)),
      m_layerBench(setup.bench),
      m_layerMenu(setup.createMenu({m_layerBackground, scene_home})),
      m_sounds(setup.sounds) {
    setup.figure->setPosition(G::canvasCenter());
    const Vec2 origin = G::canvasOrigin();
    layOut({.x = origin.x, .y = origin.y, .z = 1, .image = setup.benchBackground, .scale = tabletArtScale()});
    addBackground(*this, m_layerBackground);
    initBench();
    initMenu(setup);
    takeInput(*this);
}

void BenchScreen::initBench() {
    m_layerBench->setPosition(G::canvasOrigin() + m_layerBench->getContentSize().centre());
    m_layerBench->layerIndicator->setVisible(false);
    m_layerBench->onPagingDone = [this](ScrollLayer*, int currentPage, int) { onPagingDone(currentPage); };
    addResponder(m_layerBench, 1002, 30);
}

void BenchScreen::initMenu(const Setup& setup) {
    MenuLayer& menu = *m_layerMenu;
    menu.replace<&MenuLayer::onForward>([this, transition = setup.transitionToMap] {
        onMovingOn();
        leaveForMap(*this, transition);
    });
    // In spite of its name this hook leads on, to the next activity.
    menu.replace<&MenuLayer::onBackward>([this, next = setup.nextActivity] {
        onMovingOn();
        runAction(actions::after(0.25, [next] { game_app().switchWithScene(next, {AdType::FULLAD}); }));
    });
    menu.replace<&MenuLayer::onReset>([this, &menu] { menu.confirmReset([this] { reset(); }); });
    menu.replace<&MenuLayer::onScreenshot>([&menu, figure = setup.figure, drop = setup.captureOffset] {
        // The figure is lowered only for the length of the call: with a drop of 80, a y of 500
        // becomes 420 and is then put back to 500. The saved position is restored whole, so
        // repeated photos add up to no shift.
        const Vec2 position = figure->getPosition();
        figure->setPositionY(position.y - drop);
        menu.onScreenshot();
        figure->setPosition(position);
    });
    addResponder(m_layerMenu, 1003, 20);
}

void BenchScreen::onEnter() {
    audio().playMusic(m_sounds.bkgndMusic);
    audio().playEffect(m_sounds.onEnterEffect);
    adverts().showBannerAd();

    m_brushes.emplace();
    Helper::showDebugToolPointSprite(*this, *m_layerBench);
    configTools();

    // The arrow is taken to be the last tool of the last page, so that page must not be empty.
    ToolLayer& arrow = *m_layerBench->getLastPage().back();
    jumpForEver(arrow);
    arrow.enableOnTouchAnimation = true;
    arrow.tapHandler = [this](Layer&) { m_layerMenu->invoke<&MenuLayer::onBackward>(); };

    m_layerBench->scanThroughAnimate(0.5, 1);
    ignoreTouchesFor(kIntroDuration);
}

void BenchScreen::onExit() {
    m_brushes.reset();
    stopOwnMusic();
}

// The cotton pads stand almost wholly above the bench's own box, so it reaches up to its tools, unless the
// menu's column hangs down over them.
bool BenchScreen::onTouch(TouchPhase phase, Vec2 point) {
    // Worked out afresh at each touch, as the menu may have opened or closed since the last one,
    // and ahead of the base call that passes the touch on.
    m_layerBench->touchContainsExtendChildren = !m_layerMenu->isExpanded;
    return Layer::onTouch(phase, point);
}

void BenchScreen::playOnFirstTouch(ToolLayer& tool, const std::string& sound) {
    tool.addTouchBeganAction([this, sound](ToolLayer& sender, Vec2) {
        // insert reports true only for a tag not yet in the set. Tools with the same tag therefore
        // count as one, and the second stays silent.
        if (m_toolsHeard.insert(sender.getTag()).second) audio().playEffect(sound);
    });
}

}  // namespace screens
