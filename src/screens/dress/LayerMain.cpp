/*
 * Runs the dressing room for either model, with the differences read from the GameContext. A tap
 * on the bench opens a category, which hides the bench and fills the sidebar; a tap there goes to
 * pick, which calls the scene's hook, dresses the figure and opens or closes the palette. The
 * show-bench button leads back. Bench and sidebar are exclusive, and showCategories is where they
 * are switched. The scene must fill the context and call configExits first, as the constructor
 * reads both.
 */
#include "screens/dress/LayerMain.h"

#include "kit/bench/ToolBehaviours.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/activity/BenchScreen.h"
#include "screens/activity/Figure.h"

namespace screens::dress {
using Tag = DressupTag;
namespace {

constexpr int kChromeZOrder = 12;

void playStripSound() {
    audio().playEffect(config_sound_effects().common_share_close);
}

}  // namespace

LayerMain::LayerMain() {
    m_layerModel->setPositionY(m_layerModel->getPosition().y - 30);
    const auto background = makeBackground(m_context.m_imgMainBg, m_layerModel, 1);
    addBackground(*this, background);
    addResponder(m_layerColor, 1003, 40);
    initBench();

    const auto panel =
        layOut(from(m_context.m_dressSiderbarTable,
                    {.z = kChromeZOrder, .tag = Tag::SidebarBg, .visible = m_context.m_showSidebarBg},
                    {0, G::iOSValue(-80, 0, -80)}));
    m_layerSidebar.emplace(*this, panel, Sidebar::Style{.centerXOffset = 15, .buttonYPadding = 25},
                           G::iOSValue(-10, 20, 20), 1002);
    // The first toggle is not animated, so the sidebar starts out of view instead of sliding away
    // before the player.
    m_layerSidebar->toggle(false, true);

    initShowBenchButton();
    initMenu(background);
    initEmitter();
    takeInput(*this);
}

void LayerMain::initBench() {
    const Vec2 origin = G::canvasOrigin();
    m_benchBackground = layOut({.x = origin.x,
                                .y = origin.y,
                                .z = kChromeZOrder,
                                .tag = Tag::BenchBg,
                                .image = m_context.m_imgToolBenchBg,
                                .scale = m_context.m_imgToolBenchBgScale,
                                .visible = m_context.m_showToolBenchBg});

    const Size size{G::canvasSize().width - 60, G::iOSValue2(238, 231)};
    m_layerBench = config_bench::createDressBenchEx(size, *m_context.m_benchTable);
    // The bench is 60 narrower than the canvas, and the shift of 30 shares that out as equal
    // margins: on a canvas of 1024 it is 964 wide and runs from 30 to 994.
    m_layerBench->setPosition(origin + size.centre() + Vec2(30, m_context.m_benchOffsetY));
    addResponder(m_layerBench, 1001, 30);

    // The arrow's tag follows the last row, so nine rows make it 10. A click with that tag leaves
    // the room, and other tags are taken as row numbers.
    const int nextTag = static_cast<int>(m_context.m_benchTable->size()) + 1;
    jumpForEver(*m_layerBench->container->getChildByTag(nextTag));
    m_layerBench->onClick = [this, nextTag](Layer& item) {
        playStripSound();
        item.getTag() == nextTag ? m_layerMenu->invoke<&MenuLayer::onBackward>()
                                 : openCategory(item.getTag());
    };
}

void LayerMain::initShowBenchButton() {
    const auto wire = [this](ButtonLayer& button) {
        button.minClickInterval = 0.5;
        button.clickHandler = [this](ButtonLayer&) {
            showCategories(true);
            m_layerColor->close();
            // Takes back the step aside that a scene's touch hook may have made when the category
            // opened.
            m_layerModel->setPositionX(m_layerModel->m_originx);
            playStripSound();
        };
    };
    layOut(from(m_context.m_dressButton,
                {.class_ = classOf<ButtonLayer>,
                 .z = kChromeZOrder,
                 .tag = Tag::ShowBenchButton,
                 .touch = 100,
                 .attributes = wire},
                {G::iOSValue(70, 70, 0), 0}));
}

void LayerMain::initMenu(const std::shared_ptr<Layer>& background) {
    m_layerMenu = config_menu::createDressMenu({background, scene_home});
    // bind_front copies the hook, so later changes in the context don't reach this menu. The menu
    // goes in by std::ref, which avoids both a copy of it and an owning pointer from the menu to
    // itself.
    const auto onThisMenu = [&](const auto& hook) { return std::bind_front(hook, std::ref(*m_layerMenu)); };
    m_layerMenu->replace<&MenuLayer::onForward>(onThisMenu(m_context.m_onForward));
    m_layerMenu->replace<&MenuLayer::onBackward>(onThisMenu(m_context.m_onBackward));
    m_layerMenu->replace<&MenuLayer::onReset>(onThisMenu(m_context.m_onReset));
    addResponder(m_layerMenu, 1000, 20);
}

void LayerMain::initEmitter() {
    m_blink = engine::ParticleSystem::create(
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist"));
    m_blink->setPosition(G::canvasCenter());
    // Stopped at once, so that nothing blinks until the first pick.
    m_blink->stopSystem();
    addChild(m_blink, 100, 201);
}

void LayerMain::onEnter() {
    adverts().showBannerAd();
    audio().playMusic(sounds().tblDress.bkgndMusic);
    audio().playEffect(
        (m_context.currentModel == 1 ? sounds().tblDress : sounds().tblDressSec).onEnterEffect);
    m_layerBench->scanThroughAnimate(0.5, 0.5);
    ignoreTouchesFor(kIntroDuration);
}

void LayerMain::reset() {
    showCategories(true);
    SecReset();
}

void LayerMain::showCategories(bool on) {
    m_layerSidebar->toggle(!on);
    toggleBench(on);
}

void LayerMain::toggleBench(bool on) {
    // Gives the height for the requested state: with the origin at 0 and a node 200 high, 100 when
    // shown and -100 when hidden.
    const auto restingY = [on](const Node& node) {
        return G::canvasOrigin().y + node.getContentSize().height / (on ? 2.0F : -2.0F);
    };
    if (m_benchBackground->getPosition().y == restingY(*m_benchBackground)) return;

    const auto slide = [&](Node& node, float offset) {
        node.runAction(actions::moveTo(0.2, {node.getPosition().x, restingY(node) + offset}));
    };
    slide(*m_benchBackground, m_context.m_benchBgPositionY + G::iOSValue2(-4, -5));
    slide(*m_layerBench, m_context.m_benchOffsetY);
}

void LayerMain::openCategory(int row) {
    showCategories(false);
    // Opening the same category again only brings the sidebar back; the list still holds its
    // items, so neither the hook nor the reload is needed.
    if (std::exchange(m_workingCategory, row) == row) return;
    notify(m_context.f_benchTouchCallBack, row, *m_layerModel);

    const DressBenchRow& category = m_layerModel->row(row);
    // The body can be exchanged but not removed, so its list gets no take-off item.
    const bool comesOff = category.frontPartTable.tag != Tag::Body;
    m_layerSidebar->reload({
        .iconFormat = category.benchInfo.iconFormat,
        .endNum = category.benchInfo.numItems,
        .resetTag = comesOff ? std::optional<int>(Tag::SidebarResetButton) : std::nullopt,
        .onClick =
            [this, row](int item) {
                // The take-off item reports its tag through the same handler as the choices, so
                // that tag must not equal a choice's number.
                item == Tag::SidebarResetButton ? m_layerModel->takeOff(row) : pick(row, item);
            },
    });
    // Comes after the reload, when the previous category's icons are no longer in the list.
    textures().removeUnusedTextures();
}

void LayerMain::pick(int row, int item) {
    const int tag = m_layerModel->row(row).frontPartTable.tag;
    m_layerMenu->closeMenu(true);
    // The hook must run before sparkle, as it sets the particle offset; on the partner's first row
    // it also changes the whole figure before the item is put on.
    notify(m_context.f_siberbarClickCallBack, *m_layerModel, tag, item);
    m_layerModel->sparkle(row, item);
    m_layerModel->putOn(row, item);
    blink();
    tag == Tag::Dress || tag == Tag::Top ? m_layerColor->open(tag) : m_layerColor->close();

    // The increment stands first in the condition, so a pick counts even when the model hook keeps
    // the sound off. The count lives in the context and carries on from one room to the next;
    // picks 3, 6 and 9 are the ones that may sound.
    if (++m_context.m_itemcount % 3 == 0 && !m_context.f_siderbarModelCallBack) {
        config_tools::playSoundInArray(sounds().tblDress.randSounds);
    }
}

void LayerMain::blink() {
    // Picks made while it blinks neither restart nor prolong it; the two seconds run from the
    // first.
    if (m_blink->isActive()) return;
    m_blink->resetSystem();
    m_blink->runAction(actions::after(2, [this] { m_blink->stopSystem(); }));
}

std::shared_ptr<LayerMain> newLayerMain() {
    auto room = std::make_shared<LayerMain>();
    // The context learns of the room only once it is constructed, and holds it weakly, so the
    // caller has to keep the returned pointer.
    getGameContextInstance().m_layerMain = room;
    return room;
}

void configExits(const TransitionMaker& transitionToMap) {
    GameContext& context = getGameContextInstance();
    // The transition is copied, since the hook is called long after this function returns.
    context.m_onForward = [transitionToMap](MenuLayer& menu) {
        getGlobalInstance().resetSceneID();
        leaveForMap(menu, transitionToMap);
    };
    context.m_onBackward = [](MenuLayer&) {
        getGlobalInstance().resetSceneID();
        game_app().switchWithScene(scene_show, {AdType::FULLAD});
    };
}

}  // namespace screens::dress
