/*
 * Plays the card design scene as a child would, on each device: tools open lists in a sidebar,
 * picked items change the card, and the signature pad, camera, reset, map and arrow lead on from
 * there. The fixture opens the scene and closes its welcome window, so tests begin with a usable
 * card. Results are read from the pictures in sight and from cardState(), which keeps the title,
 * the decals and their order. The second fixture adds helpers for signing.
 */
#include "extras/design/Card.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;
using extras::design::Card;
using extras::design::cardState;

// Two opposite corners are enough, as box and screen are both upright rectangles.
bool isOnScreen(const Rect& box) {
    const Rect screen = Rect::of(G::canvasSize());
    return screen.contains(box.low()) && screen.contains(box.high());
}

struct Design : OnEachDevice {
    Design() : OnEachDevice("scene_design") { closeWelcome(); }

    // Has to be repeated after each open("scene_design"), since the window returns on every visit.
    // It is a void function because ASSERT_TRUE returns from the one it stands in, which a
    // constructor does not allow.
    void closeWelcome() {
        ASSERT_TRUE(sees("design/FlipWindow/bg.png"));
        press("design/FlipWindow/1.png", 0.3);
    }
    // The card must be in the scene, as the result is dereferenced unchecked. The same goes for
    // the sidebar.
    Card& card() const { return *find<Card>(root()); }
    Sidebar& sidebar() const { return *find<Sidebar>(root()); }
    // Counts the sounds that belong to the scene's list of praises. heard() hands over what was
    // played since its last call, so a second call in a row gives 0.
    int praises() {
        const Words sounds = heard();
        return static_cast<int>(std::ranges::count_if(sounds, [](const std::string& sound) {
            return std::ranges::count(catalogue::sounds().tblDesign.randSounds, sound) > 0;
        }));
    }
    // The name of the folder that holds this device's borders and groundings.
    std::string device() const { return G::iOSValue<std::string>("i4", "i5", "ipad"); }
};
PLAY_ON_EACH_DEVICE(Design);

TEST_P(Design, AFreshCardIsBarePaperAndEverythingLiesOnTheScreen) {
    EXPECT_TRUE(sees("design/grounding/" + device() + "/1.png"));
    for (const char* hidden : {"design/title/1.png", "design/decals/1.png"}) EXPECT_FALSE(sees(hidden));
    EXPECT_TRUE(isOnScreen(card().getWorldBox()));
    // The tools are measured a second later than the card, once they have come to rest.
    wait(1);
    for (int slot = 1; slot <= 7; ++slot) EXPECT_TRUE(isOnScreen(tool(slot)->getWorldBox())) << slot;
    EXPECT_GT(card().getWorldBox().y, tool(1)->getWorldBox().y);

    // The welcome comes back on every visit, and only its button closes it.
    open("scene_design");
    // A tap beside the button must leave the window open.
    tap({20, 20});
    wait(0.3);
    EXPECT_TRUE(sees("design/FlipWindow/bg.png"));
    closeWelcome();
    EXPECT_FALSE(sees("design/FlipWindow/bg.png"));
}

TEST_P(Design, EachToolFillsTheSidebarOnceAndItsItemsDressTheCard) {
    press(tool(1));
    ASSERT_EQ(sidebar().totalItems, 16);
    // The list sits under tag 3 of the container. Comparing the pointers shows whether it was
    // built anew, which equal contents could not.
    const auto firstList = sidebar().container->getChildByTag(3);
    press(tool(1));
    EXPECT_EQ(sidebar().container->getChildByTag(3), firstList) << "the same tool leaves the list alone";
    EXPECT_TRUE(isOnScreen(sidebar().getWorldBox()));

    pick(3);
    EXPECT_TRUE(sees("design/title/3.png"));
    pick(extras::design::kTakeOffTag);
    EXPECT_FALSE(sees("design/title/3.png"));
    // Taking the title off also sets its record back to 1, the value of a fresh card.
    EXPECT_EQ(cardState().record("title").index, 1);

    press(tool(2));
    EXPECT_EQ(sidebar().totalItems, 9);
    pick(4);
    EXPECT_TRUE(sees("design/border/" + device() + "/4.png"));
    press(tool(4));
    pick(6);
    EXPECT_TRUE(sees("design/grounding/" + device() + "/6.png"));
    // Going back to an earlier tool must bring its own list again, and not keep the one of the
    // last tool.
    press(tool(1));
    EXPECT_EQ(sidebar().totalItems, 16);
}

TEST_P(Design, EveryThirdPickIsPraisedAndATakeOffOnlyEndsACount) {
    press(tool(3));
    // Throws away the sounds made by opening the tool, so that the first count covers the first
    // pick alone.
    heard();
    std::vector<int> praised;
    for (int pickNumber = 1; pickNumber <= 8; ++pickNumber) {
        pick(pickNumber);
        if (praises() > 0) praised.push_back(pickNumber);
    }
    // The first praise comes at the second pick and the later ones three apart.
    EXPECT_THAT(praised, ElementsAre(2, 5, 8));
    pick(extras::design::kTakeOffTag);
    pick(1);
    // Covers both the take-off and the pick after it. The second pick is praised again, just as at
    // the start.
    EXPECT_EQ(praises(), 0);
    pick(2);
    EXPECT_EQ(praises(), 1);
}

TEST_P(Design, DecalsComeAndGoNewestFirstAndOneDroppedOffIsOutOfReach) {
    press(tool(5));
    for (const int decal : {1, 2, 3}) pick(decal);
    ASSERT_EQ(cardState().decals.size(), 3U);
    // Takes off decal 3, the newest, and leaves 1 and 2.
    pick(extras::design::kTakeOffTag);
    EXPECT_EQ(cardState().decals.size(), 2U);
    EXPECT_FALSE(sees("design/decals/3.png"));

    // The list holds weak pointers, so the decal has to be locked. The newest one left, decal 2,
    // is at the back.
    const auto second = cardState().decals.back().lock();
    const Vec2 from = second->getWorldBox().centre();
    // Drags it in two legs to a corner of the canvas, where it is off the card when let go.
    drag(0.5, {from,
               {from.x, G::canvasSize().height - 2},
               {G::canvasSize().width - 2, G::canvasSize().height - 2}});
    wait(0.2);
    EXPECT_EQ(cardState().decals.size(), 1U);
    // Decal 1 is the only one left for the button, as the dropped one is no longer in the list.
    pick(extras::design::kTakeOffTag);
    EXPECT_TRUE(cardState().decals.empty());
    EXPECT_EQ(cardState().decalOrder, 91) << "the dropped decal kept its place in the order";
}

TEST_P(Design, TheResetLeavesBarePaperAndTheNextToolReloadsItsList) {
    press(tool(1));
    pick(5);
    press(tool(5));
    pick(2);
    pick(7);
    const Vec2 home = *cardState().titleHome;
    // Moves the title away from its home, so that the reset has a position to restore as well as
    // pictures to remove.
    card().layer(Card::kTitle)->setPosition(home + Vec2(30, -40));
    confirm(MenuLayer::typeReset);
    wait(0.6);
    EXPECT_FALSE(sees("design/title/5.png") || sees("design/decals/2.png") || sees("design/decals/7.png"));
    EXPECT_THAT(card().layer(Card::kTitle)->getPosition(), IsAt(home.x, home.y));
    wait(1);
    // By now the sidebar has moved out past the right edge.
    const float sidebarX = sidebar().getWorldBox().x;
    EXPECT_GE(sidebarX, G::canvasSize().width);
    // This tool was also the last one open before the reset. It must load its list again, although
    // pressing the same tool twice normally leaves the list alone.
    press(tool(5));
    EXPECT_EQ(sidebar().totalItems, 9);
}

TEST_P(Design, TheMapButtonKeepsTheCardUntilANewGame) {
    press(tool(1));
    pick(2);
    // Weak, so that the test itself does not keep the card alive and expired() can tell when the
    // game has let it go.
    const std::weak_ptr<Node> kept = card().shared_from_this();
    chooseFromMenu(MenuLayer::typeForward);
    waitFor(scene_map);
    // The global instance holds the layer while another scene is running, which is why the same
    // card node comes back below.
    EXPECT_TRUE(getGlobalInstance().m_layerDesign);
    open("scene_design");
    closeWelcome();
    EXPECT_EQ(card().shared_from_this(), kept.lock());
    EXPECT_TRUE(sees("design/title/2.png"));

    // Drops the kept layer, so the next visit has to build a new card.
    getGlobalInstance().initGame();
    open("scene_design");
    closeWelcome();
    EXPECT_TRUE(kept.expired());
    EXPECT_FALSE(sees("design/title/2.png"));
}

TEST_P(Design, ThePictureIsTakenOfTheWholeCardWhichThenGoesBack) {
    // Noted before the picture is taken, as the card is moved for it and must return to exactly
    // this place and size.
    const Vec2 position = card().getPosition();
    const Vec2 scale = card().getScale();
    chooseFromMenu(MenuLayer::typeCamera);
    EXPECT_THAT(card().getPosition(), IsAt(position.x, position.y));
    EXPECT_EQ(card().getScale(), scale);
    EXPECT_TRUE(sees("menu/share/save.png"));
}

TEST_P(Design, TheArrowLeadsToTheShowThroughTheLoadingScreen) {
    // Kept short, so that the loading screen is still running when the alias is read.
    press(tool(7), 0.1);
    wait(0.2);
    EXPECT_EQ(alias(), "scene_loading");
    waitFor(scene_show);
}

/// Signs with a stroke across the middle of the pad.
struct Signing : Design {
    // Finds a pad while the signing window is open, so tool 6 must be pressed first.
    extras::LayerDraw& pad() const { return *find<extras::LayerDraw>(root()); }
    void sign() {
        const Rect box = pad().getWorldBox();
        // Runs from a third of the width left of the centre to a third right of it, rising by 20,
        // and so stays inside the pad.
        drag(0.5, {box.centre() - Vec2(box.width / 3, 0), box.centre() + Vec2(box.width / 3, 20)});
    }
    // Null until a signature has been finished, so it also tells whether there is one.
    std::shared_ptr<Node> signature() const {
        return card().layer(Card::kSignatureArea)->getChildByTag(Card::kSignature);
    }
    using Design::press;
};
PLAY_ON_EACH_DEVICE(Signing);

TEST_P(Signing, ASignatureDoneShowsOnTheCardAndAClearedOneEmptiesIt) {
    press(tool(6));
    ASSERT_TRUE(sees("design/sign/bg.png"));
    EXPECT_TRUE(isOnScreen(pad().getWorldBox()));
    sign();
    EXPECT_TRUE(pad().isPainted());
    // The picture 3.png finishes the signature, 2.png clears the pad and 1.png closes the window
    // without a change.
    press("design/sign/3.png", 0.05);
    wait(0.3);
    ASSERT_TRUE(signature());
    EXPECT_FALSE(sees("design/sign/bg.png"));

    press(tool(6));
    EXPECT_FALSE(pad().isPainted()) << "each opening has a new pad";
    press("design/sign/1.png");
    EXPECT_TRUE(signature()) << "closing keeps the signature";

    press(tool(6));
    sign();
    press("design/sign/2.png", 0.3);
    press("design/sign/3.png", 0.5);
    ASSERT_TRUE(signature());
    // Finishing an empty pad still leaves a signature node on the card, so its presence proves
    // nothing. The texture is read back, and every pixel must be fully transparent.
    const auto* sprite = dynamic_cast<base::SpriteLayer&>(*signature()).getSprite().get();
    ASSERT_TRUE(sprite);
    const engine::Bitmap pixels = director.renderer().readPixels(*sprite->getTexture());
    EXPECT_TRUE(std::ranges::all_of(pixels.pixels(), [](engine::Color c) { return c.a == 0; }));
}

TEST_P(Signing, TheColourButtonsTintTheBrushAndTheTouchedOneGrows) {
    press(tool(6));
    // The colour buttons are in the layer that holds the pad, so it is reached through the pad's
    // parent.
    auto& colours = *find<BenchLayer>(*find<extras::LayerDraw>(root())->getParent());
    EXPECT_EQ(pad().getBrush()->getColor(), (engine::Color{255, 239, 57}));
    press(colours.getTool(1, 3), 0.2);
    EXPECT_EQ(pad().getBrush()->getColor(), (engine::Color{255, 57, 173}));
    EXPECT_FLOAT_EQ(colours.getTool(1, 3)->getScale().x, 1.1F);
    press(colours.getTool(1, 8), 0.2);
    // The button touched before must shrink back to 1, so that a single one stands out at a time.
    EXPECT_FLOAT_EQ(colours.getTool(1, 3)->getScale().x, 1);
    EXPECT_FLOAT_EQ(colours.getTool(1, 8)->getScale().x, 1.1F);
}

}  // namespace
