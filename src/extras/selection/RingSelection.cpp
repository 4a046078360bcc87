/*
 * Puts four figures on a ring that an arrow turns by a quarter, with a name plate that confirms
 * the girl. startTurn() moves m_index and the plate at once, then lets step() turn m_ringAngle
 * degree by degree and place every figure from it. confirm() goes by m_index alone, writes that
 * row of kGirlData into OlderChoice, and leaves for the map after the plate has pulsed.
 */
#include "extras/selection/SceneTables.h"

#include <numbers>

#include "extras/selection/OlderSelection.h"
#include "screens/Screen.h"

namespace extras::selection {
using namespace actions;
namespace {

enum Tag { kRightArrow = 30, kLeftArrow = 31, kNamePlate = 320, kBackground = 3200 };

constexpr float kRadius = 100;
// Each step is one degree, so 90 of them make a quarter turn and bring each figure to where its
// neighbour stood. At 0.01 seconds a step that takes at least 0.9 seconds.
constexpr int kStepsATurn = 90;
constexpr double kStepSeconds = 0.01;

struct Girl {
    int hair;
    int eyebrowTool;
    int eyebrow;
    const char* voice;
};

// The first column repeats G_defaultHair, so a change there must be made here too, or the grid and
// the ring will store different hair for the same girl.
constexpr std::array<Girl, kGirls> kGirlData{{
    {10, 1, 4, "sfx/home/04_Rosa.mp3"},
    {5, 2, 1, "sfx/home/01_Amara.mp3"},
    {1, 3, 4, "sfx/home/02_Mei.mp3"},
    {6, 4, 2, "sfx/home/03_Ivy.mp3"},
}};

/// Where each figure stands on the ring when it has not turned, and the picture it shows.
struct Figure {
    float angle;
    int z;
    int picture;
};
// An angle of 270 is the lowest point of the ring, the front, and 90 the highest, the back, which
// is why z falls from 50 to 30 between them.
constexpr std::array<Figure, kGirls> kFigures{{{270, 50, 1}, {0, 40, 2}, {90, 30, 4}, {180, 40, 3}}};

float figureScale() {
    return G::iOSValue(640.0F / 768, 1.0F, 1.0F);
}

float down() {
    return G::iOSValue(-60.0F, 0.0F, 0.0F);
}

Vec2 ringCentre() {
    return {100 + G::iOSValue(0, 0, 80), G::iOSValue(50, 150, 100)};
}

// Straight up and straight down are nudged by a degree, as they always were.
Vec2 ringPoint(float degrees) {
    float angle = std::fmod(degrees, 360.0F);
    // The comparison with whole numbers holds because the angles change by whole degrees, which a
    // float keeps exactly. At 270 the point is taken at 271, about 1.7 to the right of the centre.
    if (angle == 90 || angle == 270) angle += 1;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    return ringCentre() + kRadius * Vec2(std::cos(radians), std::sin(radians));
}

class LayerMain : public Layer {
public:
    LayerMain() {
        const RingSelectionImages& art = images().selection_ring;
        layOut({.tag = kBackground, .image = selectionBackground()});
        for (int tag = 1; tag <= kGirls; ++tag) {
            const Figure& figure = kFigures.at(static_cast<size_t>(tag - 1));
            const Vec2 corner = ringPoint(figure.angle + m_ringAngle);
            m_figures.push_back(layOut({.x = corner.x,
                                        .y = corner.y,
                                        .z = figure.z,
                                        .tag = tag,
                                        .touch = 10,
                                        .image = art.characters[figure.picture].image,
                                        .scale = figureScale()}));
        }
        addArrow({440 + G::iOSValue(0, 40, 120), 260 + down()}, kRightArrow, art.brand[2].image, +1);
        addArrow({100 + G::iOSValue(0, -40, 40), 260 + down()}, kLeftArrow, art.brand[1].image, -1);
        const Vec2 plate(220 + G::iOSValue(0, 0, 80), 240 + down());
        m_namePlate = std::static_pointer_cast<SpriteLayer>(layOut({.x = plate.x,
                                                                    .y = plate.y,
                                                                    .z = 1000,
                                                                    .tag = kNamePlate,
                                                                    .touch = 100,
                                                                    .image = art.brand[3].image,
                                                                    .scale = figureScale()}));
        m_namePlate->touchBeganHandler = [this](Layer&, Vec2) {
            confirm();
            return true;
        };
        enableKeypadHandling(true);
    }

    void onEnter() override {
        audio().stopMusic();
        runAction(after(1, [] { audio().playMusic(sounds().Music.BGM); }));
        adverts().hideBannerAd();
        enableTouchDispatching(true);
    }

    void onExit() override {
        audio().stopMusic();
        textures().removeAllTextures();
    }

private:
    void addArrow(Vec2 corner, int tag, const std::string& image, int turn) {
        auto& arrow = static_cast<ButtonLayer&>(*layOut({.class_ = classOf<ButtonLayer>,
                                                         .x = corner.x,
                                                         .y = corner.y,
                                                         .z = 1500,
                                                         .tag = tag,
                                                         .touch = 20,
                                                         .image = image,
                                                         .scale = figureScale()}));
        arrow.clickHandler = [this, turn](ButtonLayer&) { startTurn(turn); };
    }

    // A click while the ring turns starts another turn beside it.
    void startTurn(int turn) {
        // step() sets positions from ringPoint(), which gives corners, so the anchor must not
        // count in them.
        for (const auto& figure : m_figures) figure->ignoreAnchorForPosition(true);
        // Adding kGirls keeps the index from going below 0: from 0, a turn of -1 gives (0 - 1 + 4)
        // % 4 = 3. The plates start at brand[3], after the two arrows, so index 3 shows brand[6].
        m_index = (m_index + turn + kGirls) % kGirls;
        m_namePlate->setSprite(images().selection_ring.brand[3 + m_index].image);
        runAction(
            sequence({delay(0), repeat(sequence({call([this, turn] { step(turn); }), delay(kStepSeconds)}),
                                       kStepsATurn)}));
    }

    void step(int turn) {
        // fmod keeps the sign of its first argument, so 360 is added first: a step of -1 from 0
        // gives 359. The steps add to one shared angle, so two turns at once still end on a
        // quarter.
        m_ringAngle = std::fmod(m_ringAngle + static_cast<float>(turn) + 360, 360.0F);
        for (size_t each = 0; each < m_figures.size(); ++each) {
            const Vec2 point = ringPoint(kFigures.at(each).angle + m_ringAngle);
            m_figures[each]->setPosition(point);
            // The lower a figure stands, the nearer it is drawn. With the centres that
            // ringCentre() gives, the result stays between 251 and 549, under the plate at 1000
            // and the arrows at 1500.
            m_figures[each]->setZOrder(500 - static_cast<int>(point.y));
        }
    }

    void confirm() {
        replace<&Layer::onTouch>([](TouchPhase, Vec2) { return false; });
        const Girl& girl = kGirlData.at(static_cast<size_t>(m_index));
        audio().playEffect(girl.voice);
        OlderChoice& choice = olderChoice();
        choice.characterId = m_index + 1;
        choice.HairID = girl.hair;
        choice.EyebrowToolID = girl.eyebrowTool;
        choice.EyebrowID = girl.eyebrow;
        const float scale = figureScale();
        m_namePlate->runAction(sequence({scaleTo(0.5, 1.2F * scale), scaleTo(0.5, scale), call([] {
                                             // Unlike the grid screen, this leaves
                                             // MakeupLayerForDressup and ManModelLayer in place.
                                             olderChoice().releaseRetained(false);
                                             leaveForMap();
                                         })}));
    }

    std::vector<std::shared_ptr<Layer>> m_figures;
    std::shared_ptr<SpriteLayer> m_namePlate;
    float m_ringAngle = 0;
    int m_index = 0;
};

}  // namespace

base::SceneTable ringSelection() {
    return {[] {
        auto scene = std::make_shared<PlainScene>();
        scene->addChild(std::make_shared<LayerMain>());
        return std::static_pointer_cast<engine::SceneNode>(scene);
    }};
}

}  // namespace extras::selection
