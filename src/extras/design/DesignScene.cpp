/*
 * Runs the scene in which the player decorates the greeting card. DesignScene prepares the shared
 * state, then LayerMain puts together the room, bench, sidebar and menu. A tap on a bench tool
 * fills the sidebar with one category, and a tap on an item there goes through chooseItem to the
 * card. The forward button leaves the card in the global instance, where the next visit finds it;
 * LayerBackGround builds a new one when there is none.
 */
#include "extras/design/DesignScene.h"

#include "catalogue/SoundTables.h"
#include "extras/design/Card.h"
#include "kit/bench/Shelves.h"
#include "kit/bench/Sidebar.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "screens/Screen.h"

namespace extras::design {
using namespace kit;
using namespace actions;
namespace {

enum Tag { kBenchBacking = 5001, kSidebarBacking = 5002 };

/// Tool n of the bench opens category n of this table in the sidebar.
struct SidebarRow {
    const char* category;
    const char* iconFormat;
    int count;
};

// The order is the tool order: tool 1 takes row 0. The signature and arrow tools are numbered
// right after the last row, so a new row moves both.
constexpr std::array kRows{
    SidebarRow{"title", "design/icons/title/%d.png", 15},
    SidebarRow{"border", "design/icons/border/%d.png", 8},
    SidebarRow{"shading", "design/icons/shading/%d.png", 8},
    SidebarRow{"grounding", "design/icons/grounding/%d.png", 8},
    SidebarRow{"decals", "design/icons/decals/%d.png", 8},
};
constexpr int kSignatureTool = 6;
constexpr int kForwardArrow = 7;

/// Every third item that the player picks is praised, counting from the second.
struct PraiseCounter {
    int count = 0;
};

const catalogue::ActivitySounds& designSounds() {
    return sounds().tblDesign;
}

/// The room, with the card that the game holds or a new one.
class LayerBackGround : public Layer {
public:
    LayerBackGround() {
        layOut({.image = G::iOSValue<std::string>("design/background/i4.png", "design/background/i5.png",
                                                  "design/background/ipad.png")});
        auto& held = getGlobalInstance().m_layerDesign;
        // A card kept from an earlier visit leaves its old parent before addResponder gives it
        // this one.
        if (held) GlobalObj::detachLayer(held);
        m_layerModel = held ? std::static_pointer_cast<Card>(held) : Card::create();
        m_layerModel->touchThroughTransparent = true;
        addResponder(m_layerModel, 10, 0);
    }

    std::shared_ptr<Card> m_layerModel;
};

class LayerMain : public Layer {
public:
    LayerMain() {
        const Vec2 origin = G::canvasOrigin();
        m_benchBacking =
            layOut({.x = origin.x,
                    .y = origin.y,
                    .z = 1,
                    .tag = kBenchBacking,
                    .image = G::iOSValue2<std::string>("design/design-i4i5.png", "design/design-ipad.png")});
        const Vec2 sidebarCorner = G::iOSValue<Vec2>({510, 260}, {510, 360}, {801, 310});
        m_sidebarBacking = layOut({.x = sidebarCorner.x,
                                   .y = sidebarCorner.y,
                                   .z = 1,
                                   .tag = kSidebarBacking,
                                   .image = "design/design-sidebar.png"});

        m_layerBackground = std::make_shared<LayerBackGround>();
        screens::addBackground(*this, m_layerBackground);
        // Taken before initMenu, which hands the card to the menu for screenshots;
        // configToolOperations comes last because it uses the bench, sidebar and menu.
        m_layerModel = m_layerBackground->m_layerModel;
        initBench();
        initSidebar();
        initMenu();
        screens::takeInput(*this);
        configToolOperations();
    }

    void onEnter() override {
        adverts().showBannerAd();
        audio().stopMusic();
        audio().playMusic(designSounds().bkgndMusic);
        audio().playEffect(designSounds().onEnterEffect);
        showFlipLayer();
    }

    void reset() {
        signatureMarks().s_resetLayerDraw = true;
        // Forgetting the tool makes the next tap on it fill the sidebar again instead of taking
        // the list as current.
        m_workingBenchTool.reset();
        m_layerModel->resetScratchMakeupLayer();
        toggleSidebar(false);
        m_layerBench->reInitOffset();
    }

private:
    void initBench() {
        const Size size{G::canvasSize().width - 20, 210};
        m_layerBench = config_bench::createDesignBench(size, 1, 6);
        const Vec2 origin = G::canvasOrigin();
        m_layerBench->setPosition({G::canvasCenter().x, origin.y + size.height / 2 + 20});
        addResponder(m_layerBench, 1001, 30);
    }

    void initSidebar() {
        m_layerSidebar =
            config_sidebar::createSidebar({204, 450}, {.centerXOffset = 15, .buttonYPadding = 50});
        m_layerSidebar->setPosition({G::iOSValue2(670.0F, 701.0F), G::iOSValue(553.0F, 651.0F, 601.0F)});
        addResponder(m_layerSidebar, 1002, 40);
    }

    void initMenu() {
        m_layerMenu = config_menu::createDesignMenu(
            {.screenshotLayer = m_layerModel, .homeSceneCreateFunc = scene_home, .ignoreWatermark = true});
        MenuLayer& menu = *m_layerMenu;
        menu.replace<&MenuLayer::onScreenshot>([this, &menu] {
            Card& card = *m_layerModel;
            // Saved before the card is moved and widened for the picture; the scale needs no copy,
            // since build left it in m_shootScale.
            const Vec2 position = card.getPosition();
            const float widen = G::iOSValue2(0.0F, 4.0F);
            // On a canvas 640 wide with 4 of widening, a card 560 wide gets scale 1.15.
            card.setScale((G::canvasSize().width + widen) / card.getContentSize().width);
            card.setPositionY(G::canvasCenter().y);
            menu.onScreenshot();
            card.setScale(card.m_shootScale);
            card.setPosition(position);
        });
        menu.replace<&MenuLayer::onForward>([this] {
            // Set before the switch, so that initDatas of the next DesignScene sees a held card
            // and keeps its state.
            getGlobalInstance().m_layerDesign = m_layerModel;
            runAction(after(0.25, [] {
                game_app().switchWithScene(scene_map, {}, config_scene_effects().kTransitionFade);
            }));
        });
        menu.replace<&MenuLayer::onBackward>([] { game_app().switchWithScene(scene_show); });
        menu.replace<&MenuLayer::onReset>([this, &menu] { menu.confirmReset([this] { reset(); }); });
        addResponder(m_layerMenu, 1000, 20);
    }

    void toggleSidebar(bool on, bool notAnimated = false) {
        // A call during a slide is dropped, not queued, so that no slide starts from a half-way
        // position.
        if (m_layerSidebar->getNumberOfRunningActions() > 0) return;
        const float width = m_sidebarBacking->getContentSize().width;
        // With a canvas 1000 wide and a backing 200 wide, x is 900 when shown and 1100 when
        // hidden, just past the edge.
        const float shown = G::canvasSize().width - width / 2;
        const float hidden = G::canvasSize().width + width / 2;
        if (m_sidebarBacking->getPosition().x == (on ? shown : hidden)) return;
        for (Node* node : std::array<Node*, 2>{m_sidebarBacking.get(), m_layerSidebar.get()}) {
            if (notAnimated) {
                // The jump shifts both nodes by one width and keeps the gap between them, while
                // the slide below brings both to the same x.
                node->setPositionX(node->getPosition().x + (on ? -width : width));
            } else {
                node->runAction(moveTo(0.2, {on ? shown : hidden, node->getPosition().y}));
            }
        }
    }

    void reloadSidebar(const SidebarRow& row) {
        m_layerSidebar->clear();
        const auto onClick = [this, category = std::string(row.category)](Layer& item, Vec2) {
            chooseItem(category, item.getTag());
        };
        // An item's tag is its number, which onClick passes on. The counts stay below kTakeOffTag,
        // 103, so no item is mistaken for the take-off item.
        for (int number = row.count; number >= 1; --number)
            m_layerSidebar->addItem(numbered(row.iconFormat, number), number, onClick);
        m_layerSidebar->addItem(G::noDress(), kTakeOffTag, onClick);
        m_layerSidebar->scanThroughAnimate(0.1, 0.3);
        textures().removeUnusedTextures();
    }

    void chooseItem(const std::string& category, int tag) {
        if (category == "decals") {
            tag == kTakeOffTag ? m_layerModel->removeDacels() : m_layerModel->createDacel(tag);
        } else {
            m_layerModel->chooseItem(category, tag);
        }
        praise(tag == kTakeOffTag);
    }

    // The tap after a praise only starts the count again.
    static void praise(bool isTakeOff) {
        // Picks 1 and 2 bring the count to 2 and a sound, and pick 3 sets it to 0, so picks 2, 5
        // and 8 are praised. A take-off does not raise the count, but right after a praise it
        // restarts it. The counter lasts for the run, across visits.
        int& count = perRun<PraiseCounter>().count;
        if (count > 1) {
            count = 0;
        } else if (!isTakeOff && ++count == 2) {
            const catalogue::Sounds& praise = designSounds().randSounds;
            audio().playEffect(praise[Director::get().random().whole(1, praise.size())]);
        }
    }

    void configToolOperations() {
        // The sidebar is laid out in its shown place, so it is moved away at once, without a
        // slide.
        toggleSidebar(false, true);
        for (int tool = 1; tool <= static_cast<int>(kRows.size()); ++tool) {
            m_layerBench->getTool(1, tool)->addTouchBeganAction([this, tool](ToolLayer& sender, Vec2) {
                toggleSidebar(true);
                // A second tap on the same tool opens the sidebar with its list as it was; another
                // tool rebuilds it.
                if (m_workingBenchTool.lock().get() == &sender) return;
                m_workingBenchTool = std::static_pointer_cast<ToolLayer>(sender.shared_from_this());
                reloadSidebar(kRows.at(static_cast<size_t>(tool - 1)));
            });
        }
        m_layerBench->getTool(1, kSignatureTool)->addTouchBeganAction([this](ToolLayer&, Vec2) {
            toggleSidebar(false);
            openSignature();
        });

        ToolLayer& arrow = *m_layerBench->getTool(1, kForwardArrow);
        screens::jumpForEver(arrow);
        arrow.enableOnTouchAnimation = true;
        // Held weakly so that the bench's handler does not keep the menu alive. invoke runs the
        // onBackward handler that initMenu put in.
        arrow.tapHandler = [menu = std::weak_ptr(m_layerMenu)](Layer&) {
            if (const auto held = menu.lock()) held->invoke<&MenuLayer::onBackward>();
        };
        // A bench 600 wide over a container 900 wide starts at offset -300, showing its far end.
        m_layerBench->scrollView->setContentOffset(
            {m_layerBench->getContentSize().width - m_layerBench->container->getContentSize().width, 0});
    }

    void openSignature() {
        const auto card = std::weak_ptr(m_layerModel);
        G::showPopup(
            [card](const std::function<void()>& dismiss) {
                const auto held = card.lock();
                // Runs when the popup finishes a signature; the weak pointer covers a card that
                // has gone by then.
                return held->createDrawNode(dismiss, [card] {
                    if (const auto shown = card.lock()) showSignature(*shown);
                });
            },
            *this, true);
    }

    static void showSignature(Card& card) {
        const std::string path = Director::get().files().getWritablePath() + kSignatureFile;
        if (!Utils::isFileExist(path)) return;
        // Taken off first, so that its texture is out of use when the unused ones are dropped; the
        // file has the same name each time.
        card.removeSignature();
        textures().removeUnusedTextures();
        // The card may go within the 0.1 seconds, so the action looks it up again.
        card.runAction(after(0.1, [card = weakOf(card), path] {
            const auto shown = card.lock();
            const auto area = shown ? shown->layer(Card::kSignatureArea) : nullptr;
            if (!area) return;
            const auto signature = SpriteLayer::create(path);
            signature->setPosition(area->getContentSize().centre());
            area->addChild(signature, 100, Card::kSignature);
        }));
    }

    void showFlipLayer() {
        G::showPopup([this](const std::function<void()>& dismiss) { return createFlipLayer(dismiss); }, *this,
                     true);
    }

    std::shared_ptr<Layer> createFlipLayer(const std::function<void()>& closeCallback) {
        const auto popup = Helper::createFullScreenDarkLayer();
        const float scale = G::iOSValue2(0.83F, 1.0F);
        auto window =
            std::static_pointer_cast<SpriteLayer>(popup->layOut({.x = G::iOSValue2(0.0F, 60.0F),
                                                                 .y = G::canvasSize().height / 3,
                                                                 .z = 1,
                                                                 .touch = 1,
                                                                 .image = "design/FlipWindow/bg.png",
                                                                 .scale = scale}));
        const float windowHeight = window->getContentSize().height;
        auto button =
            std::static_pointer_cast<ButtonLayer>(window->layOut({.class_ = classOf<ButtonLayer>,
                                                                  .x = -20,
                                                                  .y = windowHeight - 75,
                                                                  .z = 1,
                                                                  .touch = 1,
                                                                  .image = "design/FlipWindow/1.png"}));
        button->touchSound = config_sound_effects().common_share_close;
        button->enableOnTouchAnimation = false;
        button->clickHandler = [bench = std::weak_ptr(m_layerBench), closeCallback](ButtonLayer&) {
            if (const auto held = bench.lock()) held->scanThroughAnimate(0.5, 0.5);
            // Comes last because it dismisses the popup that holds this button.
            closeCallback();
        };
        return popup;
    }

    std::shared_ptr<Layer> m_benchBacking;
    std::shared_ptr<Layer> m_sidebarBacking;
    std::shared_ptr<LayerBackGround> m_layerBackground;
    // The same card as in m_layerBackground, and after onForward also in the global instance,
    // which keeps it past this scene.
    std::shared_ptr<Card> m_layerModel;
    std::shared_ptr<BenchLayer> m_layerBench;
    std::shared_ptr<Sidebar> m_layerSidebar;
    std::shared_ptr<MenuLayer> m_layerMenu;
    // The tool whose category fills the sidebar; empty at the start and after a reset.
    std::weak_ptr<ToolLayer> m_workingBenchTool;
};

}  // namespace

DesignScene::DesignScene(const SceneData&) {
    // Runs before LayerMain, whose background may build a card from this state.
    initDatas();
    addChild(std::make_shared<LayerMain>());
}

void DesignScene::initDatas() {
    initDesignDatas(getGlobalInstance().m_layerDesign != nullptr);
    signatureMarks() = {.s_firstTimeEnterScene = true, .s_resetLayerDraw = false};
}

}  // namespace extras::design
