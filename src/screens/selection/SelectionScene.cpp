/*
 * Shows four girls one at a time and starts the game with the one on show. A tap on a thumbnail
 * leads to changeCharacter, which slides the old girl and her plate away and brings in the new
 * pair. The forward button and the plates lead to confirm, which stores the id, shuts off input
 * and leaves for the map. Both paths work on m_onShow, the id of the girl in view, and
 * m_isConfirmed cancels button acts that are still waiting. The scene calls initGame before it
 * builds the layer, so the id is stored after that call.
 */
#include "screens/selection/SelectionScene.h"

#include "catalogue/Placement.h"
#include "catalogue/ScreenTables.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/Screen.h"

namespace screens::selection {
using namespace actions;
namespace {

/// How far to the right a name plate stands while another girl is on show.
constexpr float kPlateOut = 180;
// Below the thumbnails at 9 and the plates at 10, even when a leaving girl is raised by one.
constexpr int kGirlZOrder = 3;

/// One girl at a time, with her name plate, beside the thumbnails of all four.
class LayerMain : public Layer {
public:
    LayerMain() {
        layOut({.image = forDevice("images/selection/background/1_%s.png")});
        addSparkles(*this);

        const ButtonLayer::DefaultTouchSound click("sfx/common/click.mp3");
        // Ids run from 1, and the same id picks the pictures, the sound and the entry in
        // m_choices.
        for (int id = 1; id <= kGirls; ++id) addChoice(id);

        const layoutData& forward = images().selection.forward[1];
        const Vec2 corner = coordinateInMap(forward) + G::iOSValue2<Vec2>({-80, 0}, {-60, -70});
        // This way of confirming plays no voice, while a tap on a plate does.
        addButton({.x = corner.x, .y = corner.y, .z = 10, .tag = 28, .touch = 5, .image = forward.image}, 2,
                  [this] { confirm(false); });

        addHomeButton(*this, config_menu::createCharactersMenu(),
                      from(G::map().home, {.z = 40, .tag = 101, .touch = 1}));
        addMoreGamesButton(*this, from(G::map().more, {.z = 40, .tag = 102, .touch = 20}));
        takeInput(*this);
    }

    void onEnter() override {
        audio().playMusic(sounds().tblCharacter.bkgndMusic);
        runAction(after(0.5, [] { audio().playEffect(sounds().tblCharacter.effect); }));
        adverts().hideBannerAd();
    }

    void onExit() override { textures().removeAllTextures(); }

private:
    struct Choice {
        std::shared_ptr<Layer> girl;
        Vec2 restingPosition;
        std::shared_ptr<ButtonLayer> plate;
        std::shared_ptr<ButtonLayer> thumbnail;
    };

    /// It acts a fifth of a second after its click, unless the choice has been made by then.
    std::shared_ptr<ButtonLayer> addButton(LayoutItem item, double interval,
                                           const std::function<void()>& act) {
        item.class_ = classOf<ButtonLayer>;
        auto button = std::static_pointer_cast<ButtonLayer>(layOut(item));
        button->minClickInterval = interval;
        // The handler keeps its own copy of act, because the parameter refers to a temporary that
        // is gone once addButton returns.
        button->clickHandler = [this, act](ButtonLayer&) {
            // The flag is read when the delay ends, not at the click. If a plate and then a
            // thumbnail are tapped within 0.2 s, both acts are queued, and the thumbnail's is
            // dropped because confirm has run by then.
            runAction(after(0.2, [this, act] {
                if (!m_isConfirmed) act();
            }));
        };
        return button;
    }

    void addChoice(int id) {
        const SelectionImages& art = images().selection;
        const bool isFirst = id == m_onShow;
        Choice& choice = m_choices[id];

        const Vec2 corner = coordinateInMap(art.character[id]) - Vec2(0, G::iOSValue(0, 80, 40));
        choice.girl = layOut({.x = corner.x,
                              .y = corner.y,
                              .z = kGirlZOrder,
                              .tag = 20 + id,
                              .image = art.character[id].image,
                              .visible = isFirst});
        // Kept because a girl who leaves ends up hidden 550 to the left, and has to start from
        // here when she is chosen again.
        choice.restingPosition = choice.girl->getPosition();

        // Where the device value is -50, the first girl's plate gets -50 and the other three get
        // -50 + 180 = 130.
        const Vec2 plateOffset(G::iOSValue2(-50, 0) + (isFirst ? 0 : kPlateOut), 0);
        choice.plate = addButton(
            from(art.name_brand[id][1], {.z = 10, .tag = 109 + id, .touch = isFirst ? 5 : 10}, plateOffset),
            2, [this] { confirm(true); });

        const Vec2 thumbnailOffset(G::iOSValue2(id == 4 ? -60 : -50, 0), 180);
        choice.thumbnail =
            addButton(from(art.name_brand[id][2], {.z = 9, .tag = 113 + id, .touch = 5}, thumbnailOffset), 1,
                      [this, id] { changeCharacter(id); });
        choice.thumbnail->enableOnTouchAnimation = false;
    }

    // Covers the plates and thumbnails only. The forward button is not in m_choices, so it stays
    // live while the girls change.
    void forEachButton(const std::function<void(ButtonLayer&)>& work) const {
        for (const auto& [id, choice] : m_choices) {
            work(*choice.plate);
            work(*choice.thumbnail);
        }
    }

    void changeCharacter(int id) {
        // Played before the test below, so tapping the girl already on show still gives her sound.
        audio().playEffect(sounds().tblCharacter[id]);
        if (id == m_onShow) return;
        // The exchange stores the new id and yields the old one: going from 1 to 3, previous is
        // choice 1 and next is choice 3. Map entries do not move, so the delayed action below may
        // keep a reference to previous.
        const Choice& previous = m_choices[std::exchange(m_onShow, id)];
        const Choice& next = m_choices[id];

        // Not through isTouchEnabled: the thumbnail just tapped turns that back on when its own click
        // interval ends, before the change is over. A touch already down goes on to its end.
        forEachButton([](ButtonLayer& button) {
            button.replace<&Layer::onTouch>([&button](TouchPhase phase, Vec2 point) {
                return phase != TouchPhase::Began && button.onTouch(phase, point);
            });
        });
        // One second outlasts the longest movement below, the new girl's 0.3 s wait and 0.6 s of
        // growing.
        runAction(after(
            1, [this] { forEachButton([](ButtonLayer& button) { button.restore<&Layer::onTouch>(); }); }));

        // Two thumbnails tapped at almost the same moment catch a girl in the middle of her coming or going.
        for (const Choice* each : {&previous, &next}) each->girl->stopAllActions();
        // The leaving girl passes in front until the new one appears at 0.3 s, when the order goes
        // back to normal.
        previous.girl->setZOrder(kGirlZOrder + 1);
        previous.girl->runAction(sequence({moveBy(0.8, {-550, 0}), hide()}));
        // Run on this layer and not on the girl, so stopping her actions does not cancel it.
        runAction(after(0.3, [&previous] { previous.girl->setZOrder(kGirlZOrder); }));
        // She is put in place and shrunk to half size before show, or she would flash up where she
        // last left.
        next.girl->runAction(sequence(
            {delay(0.3), place(next.restingPosition), scaleTo(0, 0.5F), show(), scaleTo(0.6, 1.0F)}));

        previous.plate->runAction(moveBy(0.3, {kPlateOut, 0}));
        // Overshoots and springs back: -210 and then +30 make -180, exactly undoing kPlateOut.
        next.plate->runAction(sequence({moveBy(0.2, {-kPlateOut - 30, 0}), moveBy(0.1, {30, 0})}));
    }

    // The flag stops acts already queued, and the replaced onTouch refuses new touches, so
    // m_onShow cannot change before the map opens.
    void confirm(bool withVoice) {
        m_isConfirmed = true;
        replace<&Layer::onTouch>([](TouchPhase, Vec2) { return false; });
        if (withVoice) audio().playEffect(sounds().tblCharacter[m_onShow]);
        // The spa scene reads this id back to build its figure.
        getGlobalInstance().m_objGameData.setModelID1(m_onShow);
        switchAnimation();
    }

    void switchAnimation() {
        forEachButton([](ButtonLayer& button) { button.runAction(moveBy(0.3, {200, 0})); });
        m_choices[m_onShow].girl->runAction(scaleTo(1, 1.3F));
        // Long enough for the buttons' 0.3 s slide and the girl's one second of growing.
        runAction(after(1.5, [] { game_app().switchWithScene(scene_map, {AdType::FULLAD}); }));
    }

    std::map<int, Choice> m_choices;
    int m_onShow = 1;
    bool m_isConfirmed = false;
};

}  // namespace

SelectionScene::SelectionScene(const SceneData& data) : Scene(data) {
    getGlobalInstance().initGame();
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::selection
