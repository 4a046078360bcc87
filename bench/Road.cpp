/*
 * Plays the game from the home scene to a saved picture, as a scripted visitor would. Child adds
 * the longer gestures to Visitor, and walkTheRoad strings them together, waiting for a scene by
 * name before it touches what is in it. That order matters, because controls are looked up in
 * whatever scene is showing. One entry point walks once with a new Child, the other walks
 * repeatedly with the same one and goes home in between.
 */
#include "Road.h"

#include "Visitor.h"
#include "kit/bench/DressStrip.h"
#include "kit/bench/Sidebar.h"
#include "kit/menu/MenuLayer.h"
#include "kit/state/GameContext.h"
#include "kit/state/Tags.h"
#include "screens/spa/Face.h"

namespace bench {
using namespace kit;
using SpaFace = screens::spa::LayerModel;

namespace {

/// A tool of a page and the scratch layer that it works on.
struct Treatment {
    int page;
    int slot;
    // The tag under which treat finds the ScratchLayer below the root.
    int layer;
};

// The tools that work on the face, as the activities' own tests know them.
constexpr Treatment kSpa[] = {
    {1, 2, SpaFace::ScratchMask},     {1, 3, SpaFace::ScratchMask}, {3, 2, SpaFace::ScratchAcnes},
    {3, 3, SpaFace::ScratchEyebrows}, {4, 2, SpaFace::ScratchMask}, {6, 3, SpaFace::ScratchMask},
};
constexpr Treatment kMakeup[] = {
    {3, 7, MakeupTag::Eyeline}, {4, 4, MakeupTag::Eyeshadow}, {4, 6, MakeupTag::EyeshadowHL},
    {5, 5, MakeupTag::Eyelash}, {6, 5, MakeupTag::Blusher},   {6, 7, MakeupTag::BlusherHL},
    {7, 10, MakeupTag::LipHL},  {8, 7, MakeupTag::Lips},      {9, 6, MakeupTag::eye_decoration},
};

struct Child : Visitor {
    Child() : Visitor(scene_home) {}

    // Turns to the tool's page, lifts it, drags it over the layer's box with a step of the game
    // per point, and lets go before the next tool.
    void treat(std::span<const Treatment> treatments) {
        for (const auto& [page, slot, tag] : treatments) {
            turnTo(page);
            lift(slot);
            for (const engine::Vec2 point : scribble(find<ScratchLayer>(root(), tag)->getWorldBox(), 90)) {
                moveTo(point);
                player.step();
                // The count runs on from tool to tool and is not reset, so show is called on every
                // tenth step of the child's whole life.
                if (++m_steps % 10 == 0) show();
            }
            letGo();
        }
    }
    void followArrow(int lastPage, const char* scene) {
        turnTo(lastPage);
        // The arrow is the last button of the last page, so that page must be turned to first.
        press(bench().getLastPage().back());
        waitFor(scene);
    }
    /// One item of each category, and on to the show.
    void dressUp() {
        const DressBenchRows rows = *getGameContextInstance().m_benchTable;
        for (int row = 1; row <= 9; ++row) {
            // An x left of the canvas's right edge means that the sidebar is out. On a canvas 1024
            // wide, 800 gets the press and 1024 does not.
            if (find<Sidebar>(root())->getPosition().x < G::canvasSize().width)
                press(root().getChildByTag(DressupTag::ShowBenchButton));
            pickFrom(*find<DressStrip>(root()), row);
            // Rows count from 1 but the table from 0, so row 9 reads rows[8]. The second item is
            // picked, or the first where a category has just one.
            pickFrom(*find<Sidebar>(root()), std::min(2, rows[row - 1].benchInfo.numItems));
        }
        press(root().getChildByTag(DressupTag::ShowBenchButton));
        // The tenth entry lies beyond the nine categories of the loop and leads to the show.
        pickFrom(*find<DressStrip>(root()), 10);
        waitFor(scene_show);
    }
    void chooseFromMenu(MenuLayer::Type type) {
        const auto menu = find<MenuLayer>(root());
        press(menu->getButton(MenuLayer::typeMenu));
        press(menu->getButton(type));
    }

private:
    int m_steps = 0;
};

// Expects the child to be at the home scene, and leaves it in the show after the second dressing.
// A caller that wants another walk must bring it home first.
void walkTheRoad(Child& child) {
    child.wait(5);
    child.press(images().home.play.image);
    child.waitFor(scene_selection_One);
    child.press(images().selection.name_brand[2][2].image, 1.3);
    child.press(images().selection.forward[1].image);
    child.waitFor(scene_map);
    child.press(images().map.brand.spa.image);
    child.waitFor(scene_spa);

    child.treat(kSpa);
    child.followArrow(6, scene_makeup);
    child.press(child.bench().getTool(1, 1));
    child.pickFrom(*find<Sidebar>(child.root()), 28);
    child.treat(kMakeup);
    child.followArrow(10, scene_dress);

    child.dressUp();
    const auto& buttons = G::menu().common;
    child.press(buttons.manadd.image, 1.1);
    child.press(buttons.mandress.image);
    child.waitFor(scene_dress_sec);
    child.dressUp();

    for (int background = 2; background <= 3; ++background) child.press(buttons.showback.image, 1.1);
    child.chooseFromMenu(MenuLayer::typeCamera);
    child.press("menu/share/save.png");
    child.host.overlay().answer(0);
    child.wait(1);
}

}  // namespace

void playTheWholeRoad() {
    Child child;
    walkTheRoad(child);
}

// Keeps one Child for all rounds, so whatever the game holds on to carries over from round to
// round. The callback runs once per round, after the home scene is back; with zero rounds it never
// runs.
void playRounds(int rounds, bool drawsFrames, const std::function<void()>& atTheTitle) {
    Child child;
    child.drawsFrames = drawsFrames;
    for (int round = 0; round < rounds; ++round) {
        walkTheRoad(child);
        child.chooseFromMenu(MenuLayer::typeHome);
        child.host.overlay().answer(0);
        child.waitFor(scene_home);
        atTheTitle();
    }
}

}  // namespace bench
