/*
 * Runs a screen where four girls stand in a row, the arrows or a swipe bring a neighbour to the
 * middle, and the name plate or the forward button takes her on to the map. characterRotation() is
 * what changes the choice: it moves m_currentPos, derives the girl from it, and lets slide() send
 * every figure to its new slot. The choice goes into the global game data, and confirm() then
 * shuts off touches, plays the closing animation and switches scenes. CarouselScene prepares the
 * game state before it builds the layer that writes to it.
 */
#include "extras/selection/Carousel.h"

#include "catalogue/Placement.h"
#include "catalogue/ScreenTables.h"
#include "extras/selection/OlderSelection.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/Screen.h"

namespace extras::selection {
using namespace actions;
namespace {

// The girls take kFirstGirl + id - 1, so four of them use 21 to 24 and kNamePlate has to stay
// clear of them at 25.
enum Tag { kFirstGirl = 21, kNamePlate = 25, kLeftArrow = 26, kRightArrow = 27, kForward = 28 };
enum Tag2 { kHome = 101, kMoreGames = 102 };

constexpr double pageTurnTime = 0.5;
constexpr double kActDelay = 0.2;
constexpr float kSwipeSlack = 5;
constexpr const char* kClick = "sfx/common/click.mp3";

/// The girls from left to right, and the seven places that the row can take.
constexpr std::array<int, kGirls> modelArray{2, 1, 3, 4};
// Seven slots, 2 * 4 - 1, let either end of a row of four stand in the middle. Slot 3 is the
// middle one, at offset 0 and full scale, and slide() reads the three tables with the same slot
// number.
constexpr std::array<float, 7> kSlotOffsets{-450, -300, -150, 0, 150, 300, 450};
constexpr std::array<float, 7> kSlotScales{0.8F, 0.8F, 0.8F, 1.0F, 0.8F, 0.8F, 0.8F};
constexpr std::array<int, 7> kSlotZOrders{2, 3, 4, 5, 4, 3, 2};
constexpr std::array<float, kGirls> scaleModel{1.0F, 0.8F, 0.8F, 0.8F};
constexpr std::array<int, kGirls> kStartZOrders{4, 3, 3, 2};

float scaleInMap() {
    return G::iOSValue(0.817F, 0.800F, 0.70F);
}

Vec2 initial() {
    return {G::iOSValue(0, 50, 60), G::iOSValue(0, 60, 160)};
}

float buttonDrop() {
    return G::iOSValue2(-60.0F, -50.0F);
}

class LayerMain : public SpriteLayer {
public:
    LayerMain() {
        ignoreAnchorForPosition(true);
        setPosition({0, 0});
        layOut({.image = forDevice("images/selection/background/1_%s.png")});
        const ButtonLayer::DefaultTouchSound press("sfx/common/menu-item-click.mp3");
        screens::addHomeButton(*this, config_menu::createCharactersMenu(),
                               screens::from(G::map().home, {.z = 40, .tag = kHome, .touch = 1}));
        getChildByTag<ButtonLayer>(kHome)->touchSound = kClick;

        const ClassicSelectionImages& art = images().selection_classic;
        const Vec2 forwardCorner = art.forward[3].corner() - G::iOSValue2<Vec2>({50, 0}, {0, 70});
        addButton({.x = forwardCorner.x,
                   .y = forwardCorner.y,
                   .z = 10,
                   .tag = kForward,
                   .touch = 5,
                   .image = art.forward[3].image},
                  2, [this] { confirm(false); });
        addGirls();

        const Vec2 plate = art.name_brand[1].corner() + Vec2(40, buttonDrop());
        m_namePlate = addButton({.x = plate.x,
                                 .y = plate.y,
                                 .z = 10,
                                 .tag = kNamePlate,
                                 .touch = 5,
                                 .image = art.name_brand[1].image,
                                 .scale = scaleInMap()},
                                2, [this] { confirm(true); });
        const Vec2 left = art.forward[1].corner() + Vec2(0, buttonDrop());
        // The left arrow moves the row to the right, which brings in the left neighbour. Its
        // interval of 0.6 is longer than the slide of 0.5, so one arrow's turns follow each other
        // without overlap.
        addButton({.x = left.x,
                   .y = left.y,
                   .z = 10,
                   .tag = kLeftArrow,
                   .touch = 5,
                   .image = art.forward[1].image,
                   .scale = scaleInMap()},
                  0.6, [this] { characterRotation(true); });
        const Vec2 right = art.forward[2].corner() + Vec2(initial().x, buttonDrop());
        addButton({.x = right.x,
                   .y = right.y,
                   .z = 10,
                   .tag = kRightArrow,
                   .touch = 5,
                   .image = art.forward[2].image,
                   .scale = scaleInMap()},
                  0.6, [this] { characterRotation(false); });

        screens::addMoreGamesButton(
            *this, LayoutItem{.x = 140, .y = G::map().more.y, .z = 40, .tag = kMoreGames, .touch = 20});
        screens::addSparkles(*this);
        screens::takeInput(*this);
    }

    void onEnter() override {
        audio().stopMusic();
        audio().playMusic(sounds().tblCharacter.bkgndMusic);
        runAction(after(0.5, [] { audio().playEffect(sounds().tblCharacter.effect); }));
        adverts().hideBannerAd();
        // confirm() puts a refusing onTouch in place of the usual one; this puts the usual one
        // back when the layer is entered.
        restore<&Layer::onTouch>();
    }

    void onExit() override { textures().removeAllTextures(); }

private:
    std::shared_ptr<ButtonLayer> addButton(LayoutItem item, double interval, std::function<void()> act) {
        item.class_ = classOf<ButtonLayer>;
        auto button = std::static_pointer_cast<ButtonLayer>(layOut(item));
        button->minClickInterval = interval;
        button->touchSound = kClick;
        button->clickHandler = [this, act = std::move(act)](ButtonLayer&) {
            runAction(after(kActDelay, act));
        };
        return button;
    }

    void addGirls() {
        const Records& records = images().selection.character;
        const Vec2 start = initial();
        // Ordered by girl id, yet girl 3 takes the place of record 4 and girl 4 that of record 3.
        // With the corrections added the row is level: girl 2 gets (-200 + 50, -100 + 100) =
        // (-150, 0), girl 3 gets (200 - 50, -100 + 100) = (150, 0), and girl 4 gets (300, 0).
        // Those are the offsets of slots 2, 4 and 5.
        const std::array<Vec2, kGirls> corners{
            startCorner(1) + start,
            startCorner(2) + start + Vec2(50, 100),
            startCorner(4) + start + Vec2(-50, 100),
            startCorner(3) + start,
        };
        for (int girl = 1; girl <= kGirls; ++girl) {
            const auto index = static_cast<size_t>(girl - 1);
            auto figure = layOut({.x = corners.at(index).x,
                                  .y = corners.at(index).y,
                                  .z = kStartZOrders.at(index),
                                  .tag = kFirstGirl + girl - 1,
                                  .touch = 1,
                                  .image = numbered(records[1].format, girl),
                                  .scale = scaleInMap() * scaleModel.at(index)});
            addSwipe(*figure, girl);
            m_girls.at(index) = figure;
        }
        // Girl 1 starts in the middle, so her position is the zero point to which slide() adds the
        // slot offsets.
        m_rowStart = m_girls[0]->getPosition();
    }

    // The present screen's records put every girl in one place. These spread them as the row will stand,
    // girl 1 in the middle between girls 2 and 3, and girl 4 beyond.
    static Vec2 startCorner(int record) {
        static constexpr std::array<Vec2, kGirls> kApart{Vec2(0, 0), Vec2(-200, -100), Vec2(300, 0),
                                                         Vec2(200, -100)};
        return coordinateInMap(images().selection.character[1]) + kApart.at(static_cast<size_t>(record - 1));
    }

    // The three handlers share m_touchStartX and m_direction, and a swipe is judged by its last
    // move, not by its path. Only moves on the girl in the middle set a direction; on the others
    // it stays 0 and the release does nothing.
    void addSwipe(Layer& figure, int girl) {
        figure.touchBeganHandler = [this](Layer&, Vec2 point) {
            m_touchStartX = point.x;
            return true;
        };
        figure.touchMovedHandler = [this, girl](Layer&, Vec2 point) {
            if (girl != m_currentCharacterId) return;
            const float travel = m_touchStartX - point.x;
            // A finger that goes from 300 to 280 travels 20, gives 1, and on release calls
            // characterRotation(false), so the row follows the finger to the left.
            m_direction = travel > kSwipeSlack ? 1 : travel < -kSwipeSlack ? -1 : 0;
        };
        figure.touchEndedHandler = [this](Layer&, Vec2) {
            if (!m_isRotating && m_direction != 0) characterRotation(m_direction < 0);
            m_direction = 0;
        };
    }

    // The row stops at both ends, but she speaks and is chosen all the same.
    void characterRotation(bool isRight) {
        // m_currentPos counts from 1 along modelArray, and m_currentCharacterId must be the girl
        // at that place. From the start at 2, a move to the right gives place 1, which is girl 2.
        // Both are updated before slide() reads them.
        if (isRight ? m_currentPos != 1 : m_currentPos != kGirls) {
            m_currentPos += isRight ? -1 : 1;
            m_currentCharacterId = modelArray.at(static_cast<size_t>(m_currentPos - 1));
            slide();
        }
        audio().playEffect(sounds().tblCharacter[m_currentCharacterId]);
        getGlobalInstance().m_objGameData.setModelID1(m_currentCharacterId);
    }

    void slide() {
        m_namePlate->setSprite(images().selection_classic.name_brand[m_currentCharacterId].image);
        for (size_t row = 0; row < modelArray.size(); ++row) {
            // At place 2 the rows 0 to 3 get slots 2 to 5, so girl 1, in row 1, gets slot 3, the
            // middle. Place 1 gives slots 3 to 6 and place 4 gives slots 0 to 3, so the whole
            // range of the tables is used and not exceeded.
            const auto slot = static_cast<size_t>(kGirls - m_currentPos) + row;
            const auto& girl = m_girls.at(static_cast<size_t>(modelArray.at(row) - 1));
            girl->setZOrder(kSlotZOrders.at(slot));
            girl->runAction(spawn({moveTo(pageTurnTime, m_rowStart + Vec2(kSlotOffsets.at(slot), 0)),
                                   scaleTo(pageTurnTime, scaleInMap() * kSlotScales.at(slot))}));
        }
        m_isRotating = true;
        runAction(after(pageTurnTime, [this] { m_isRotating = false; }));
    }

    void confirm(bool withVoice) {
        replace<&Layer::onTouch>([](TouchPhase, Vec2) { return false; });
        if (withVoice) audio().playEffect(sounds().tblCharacter[m_currentCharacterId]);
        // Written again here because the player may confirm without ever turning the row, and then
        // characterRotation() has stored nothing.
        getGlobalInstance().m_objGameData.setModelID1(m_currentCharacterId);

        const Vec2 centre = G::canvasCenter() - Vec2(20, G::iOSValue2(30.0F, 20.0F));
        for (int girl = 1; girl <= kGirls; ++girl) {
            const auto& figure = m_girls.at(static_cast<size_t>(girl - 1));
            if (girl == m_currentCharacterId) {
                figure->runAction(spawn({moveTo(1, centre), scaleTo(1, Vec2(-0.8F, 0.8F))}));
            } else if (const auto sprite = static_cast<SpriteLayer&>(*figure).getSprite()) {
                sprite->runAction(spawn({fadeOut(1), scaleTo(1, 0.1F)}));
            }
        }
        runAction(after(1.5, [] { game_app().switchWithScene(scene_map); }));
    }

    std::array<std::shared_ptr<Layer>, kGirls> m_girls;
    std::shared_ptr<ButtonLayer> m_namePlate;
    Vec2 m_rowStart{0};
    int m_currentCharacterId = 1;
    int m_currentPos = 2;
    float m_touchStartX = 0;
    int m_direction = 0;
    bool m_isRotating = false;
};

}  // namespace

CarouselScene::CarouselScene(const SceneData& data) : Scene(data) {
    cclog("===========scene_selection_One:create--->");
    initDatas();
    addChild(std::make_shared<LayerMain>());
}

void CarouselScene::initDatas() {
    getGlobalInstance().initGame();
}

}  // namespace extras::selection
