/*
 * Puts layers, buttons, tools, scratch pictures and a skeleton into a running game and checks what
 * a player would get: pixels, positions, clicks and sounds. Most tests add a layer, send it
 * touches with down, move and up, let time pass with wait and then read the state. Presses,
 * returns and pick-ups are animated, so the length of a wait is part of what is tested.
 */
#include "base/layers/ScratchLayer.h"
#include "base/layers/SkeletonLayer.h"
#include "base/layers/ToolLayer.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;

using Layout = InGame;

TEST_F(Layout, BuildsChildrenFromRecords) {
    const std::string image = folder / "wide.png";
    engine::Bitmap(200, 100, kRed).save(image);
    struct Subclass : SpriteLayer {};
    int clicks = 0;
    const std::string log = logOf([&] {
        root().layout({
            {.x = 10, .y = 20, .tag = 1, .image = image, .scale = 0.5F, .opacity = 128},
            {.class_ = classOf<Subclass>, .tag = 2, .image = image},
            {.tag = 3, .image = "absent.png", .visible = false},
            {.x = 300,
             .y = 300,
             .tag = 4,
             .touch = 0,
             .size = Size{300, 300},
             .layout = {{.class_ = classOf<ButtonLayer>,
                         .touch = 0,
                         .image = image,
                         .xy = [](Layer& parent, Layer&) { return parent.getContentSize().centre(); },
                         .attributes =
                             [&](ButtonLayer& button) { button.tapHandler = [&](Layer&) { ++clicks; }; }}},
             .layoutEx =
                 [&](Size size) {
                     return std::vector<LayoutItem>{{.x = size.width, .tag = 5, .image = image}};
                 }},
        });
    });
    // The 200 by 100 picture at scale 0.5 gives a box of 100 by 50 with its low corner at (10,
    // 20), so x and y of the record place the corner. The point (60, 45) used below is the middle
    // of that box.
    EXPECT_EQ(root().getChildByTag(1)->getBoundingBox(), (Rect{10, 20, 100, 50}));
    EXPECT_THAT(seen(60, 45), Looks(Color{128, 0, 0}));
    EXPECT_FALSE(root().getChildByTag<Layer>(1)->touchHit({60, 45}));
    EXPECT_FALSE(root().getChildByTag<SpriteLayer>(2)->getSprite());
    EXPECT_THAT(log, HasSubstr("=====create sprite fail in Layer layout()--->\tabsent.png"));
    // The parent stands at x 300 and is 300 wide, so a child at x = size.width comes to 600 in the
    // world. The button in the parent's centre is at 300 + 150 = 450, where the tap goes.
    EXPECT_EQ(root().getChildByTag(4)->getChildByTag(5)->getWorldBox().x, 600);
    tap({450, 450});
    EXPECT_EQ(clicks, 1);
}

using Sprites = InGame;

TEST_F(Sprites, OnlyTheFirstPictureSizesTheLayer) {
    const auto layer = SpriteLayer::create(plain(300, 200));
    layer->setSprite(plain(100, 100));
    EXPECT_EQ(layer->getContentSize(), (Size{300, 200}));
    EXPECT_THAT(layer->getSprite()->getPosition(), IsAt(150, 100));
    EXPECT_EQ(layer->getChildren().size(), 1U);
}

TEST_F(Sprites, ADragKeepsItsGripStaysInBoundsAndSpringsBackUntouchable) {
    const auto layer = add(SpriteLayer::create(plain(100, 100)), {200, 200});
    layer->moveOnTouch = layer->restoreOnTouchEnded = true;
    layer->moveBounds = Rect{100, 0, 500, 900};
    // The finger grips the layer at (10, -10) from its centre. At (20, 490) that would put the
    // centre at (10, 500); the bounds then push x to 100 + 50 = 150, because the whole width of
    // the layer has to stay inside.
    down({210, 190});
    move({20, 490});
    EXPECT_THAT(layer->getPosition(), IsAt(150, 500));
    up({20, 490});
    // This drag starts on the layer while it is still on its way back, and must not catch it.
    drag(0.1, {{150, 500}, {400, 400}});
    wait(0.1);
    EXPECT_THAT(layer->getPosition(), IsAt(200, 200));

    layer->moveOnTouchAutoCenter = true;
    layer->moveOnTouchPointAdaptor = [](SpriteLayer&, Vec2) { return Vec2(0, 40); };
    layer->setScale(0.5F);
    // With auto centring the layer jumps to the finger at the press. The adaptor's point counts
    // before scaling: 40 at scale 0.5 takes 20 off y, from 210 to 190.
    down({210, 210});
    EXPECT_THAT(layer->getPosition(), IsAt(210, 190));
}

TEST(SpriteSteps, AStepOffTheScreenIsLost) {
    Playing game({.device = Device::IPhone5});
    const auto layer = game.add(SpriteLayer::create(plain(100, 100)), {115, 300});
    layer->inside = true;
    game.down({115, 300});
    // The step to 105 is refused whole, not cut short. The next one is measured from 105 and not
    // from the press, so a finger at 110 moves the layer 5 to the right, from 115 to 120.
    game.move({105, 300});
    EXPECT_THAT(layer->getPosition(), IsAt(115, 300));
    game.move({110, 300});
    EXPECT_THAT(layer->getPosition(), IsAt(120, 300));
}

struct Button : InGame {
    Button() {
        button->clickHandler = [this](ButtonLayer&) { ++clicks; };
    }

    std::shared_ptr<ButtonLayer> button =
        add(ButtonLayer::create(plain(100, 100), plain(160, 160, kBlue)), {200, 200});
    int clicks = 0;
};

TEST_F(Button, ClicksInTheMiddleOfItsWobbleAndDimsWhilePressed) {
    down({200, 200});
    // One frame short of 0.15 s there is no click yet; the next frame brings it, just when the
    // button is stretched to 1.2 by 0.8.
    wait(0.15 - 1.0 / 60);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(seen(200, 200).r, 200);
    wait(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(button->getScale(), IsAt(1.2, 0.8));
    up({600, 600});
    EXPECT_THAT(seen(200, 200), Looks(kRed));

    down({200, 200});
    EXPECT_EQ(clicks, 2) << "a press during the wobble clicks at once";
    wait(0.2);
    EXPECT_THAT(button->getScale(), IsAt(1, 1));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Button, CanClickOnReleaseShowItsStateAndRestBetweenClicks) {
    button->doClickHandlerOnTouchEnded = button->enableAutoState = true;
    button->dimOnPress = false;
    button->minClickInterval = 1;
    down({200, 200});
    wait(0.5);
    EXPECT_EQ(clicks, 0);
    // x 275 lies outside the 100 wide picture, which ends at 250, but inside the 160 wide one,
    // which ends at 280.
    EXPECT_THAT(seen(275, 200), Looks(kBlue));
    up({200, 200});
    EXPECT_THAT(seen(275, 200), Looks(engine::kBlack));
    wait(0.9);
    // This tap comes too soon after the click of the release and is ignored. It does not start the
    // interval anew, or the next tap would be ignored as well.
    tap(button);
    EXPECT_EQ(clicks, 1);
    wait(0.05);
    tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Button, KeepsTheDefaultSoundOfTheMomentItWasMade) {
    const std::string click = config_sound_effects().common_menu_item_click;
    const auto make = [&](float x) { return add(ButtonLayer::create(plain(50, 50)), {x, 600}); };
    // The optional lets the test end the default sound early, with reset. Of the four buttons
    // tapped below, only plays was made while it was in force and kept its sound, so one click is
    // heard.
    std::optional<ButtonLayer::DefaultTouchSound> group(click);
    const auto plays = make(100);
    const auto silenced = make(200);
    silenced->touchSound = "";
    group.reset();
    for (const auto& each : {button, plays, silenced, make(300)}) tap(each);
    EXPECT_THAT(heard(), ElementsAre(click));
}

using Tool = InGame;

TEST_F(Tool, GrowsAndTurnsInTheHandAndItsChainsKnowWhereTheTipIs) {
    const auto tool = add(ToolLayer::create(plain(100, 200), {.scaleOrigin = 0.83F,
                                                              .scaleOnPickUp = 1.1F,
                                                              .rotateOnPickUp = 30,
                                                              .toolPointLocal = Vec2(50, 190),
                                                              .moveOnTouchAutoCenter = true}),
                          {200, 200});
    std::vector<Vec2> tips;
    tool->addTouchMovedAction([&](ToolLayer& self, Vec2) { tips.push_back(self.toolPoint); });
    tool->addTouchEndedAction([&](ToolLayer& self, Vec2) { tips.push_back(self.toolPoint); });

    down({210, 210});
    wait(0.2);
    EXPECT_THAT(tool->getScale(), IsAt(0.913, 0.913));
    EXPECT_FLOAT_EQ(tool->getRotation(), 30);
    const Vec2 before = tool->convertToWorldSpace({50, 190});
    move({310, 510});
    up({310, 510});
    // The moved action still sees the tip from before the step, the ended action the one after it,
    // shifted by the finger's own (100, 300).
    EXPECT_THAT(tips, ElementsAre(IsAt(before.x, before.y), IsAt(before.x + 100, before.y + 300)));

    wait(0.2);
    EXPECT_THAT(tool->getPosition(), IsAt(200, 200));
    EXPECT_THAT(tool->getScale(), IsAt(0.83, 0.83));
    EXPECT_EQ(tool->getRotation(), 0);
}

TEST_F(Tool, CannotBeMadeFromAPictureThatDoesNotLoad) {
    EXPECT_EQ(errorOf([] { ToolLayer::create("images/no-such-tool.png"); }),
              "a tool needs a picture that loads");
    EXPECT_EQ(errorOf([] { ToolLayer::create(SpriteSource{}); }), "a tool needs a picture that loads");
}

using Scratch = InGame;

TEST_F(Scratch, AFingerRubsThePictureAwayOrPaintsItIn) {
    const auto layer = add(ScratchLayer::create(), {200, 200});
    layer->scratchSprite = spriteOf(painted(100, 100, [](int, int y) { return y < 50 ? kRed : kBlue; }));
    layer->brushSprite = plain(20, 20, engine::kWhite);
    for (const bool out : {true, false}) {
        layer->scratchOut = out;
        layer->setupScratch(true);
        layer->reset();
        EXPECT_EQ(layer->getPercentageTransparent(), out ? 0 : 1);
        down({170, 170});
        move({230, 230});
        up({230, 230});
        // Two stamps of 20 by 20 cover 800 of the 10,000 pixels, which is 0.08. They lie at (20,
        // 20) in the red half and at (80, 80) in the blue one.
        EXPECT_NEAR(layer->getPercentageTransparent(), out ? 0.08 : 0.92, 1e-6);
        EXPECT_THAT(seen(170, 170), Looks(out ? engine::kBlack : kRed));
        EXPECT_THAT(seen(230, 230), Looks(out ? engine::kBlack : kBlue));
        EXPECT_THAT(seen(200, 210), Looks(out ? kBlue : engine::kBlack))
            << "nothing fills the gap between two moves";
    }
}

using Skeleton = InGame;

TEST_F(Skeleton, IsTouchedWhereItDrawsAndSwapsASlotsPicture) {
    const auto layer = add(std::make_shared<SkeletonLayer>("lib/loadings/QEX/loading/loading.json",
                                                           "lib/loadings/QEX/loading/loading0.plist"),
                           {0, 0});
    layer->setPosition({320, 480});
    int hits = 0;
    layer->setTouchCallBack([&](Vec2) { ++hits; });
    const Rect box = layer->getSkeleton()->getSkeletonBox();
    const Vec2 face = Vec2(320, 480) + layer->getSkeleton()->getSlotBox("head").centre();
    // Just inside the corner of the skeleton's box this tap must not count, since a hit needs
    // something drawn there. The box is relative to the layer, hence the added position.
    tap(Vec2(321, 481) + box.low());
    EXPECT_EQ(hits, 0);
    tap(face);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(layer->pointInSlot(face, "head"));

    const SkeletonLayer::SlotData slot{.slot_name = "head", .z_order = 99, .format = "indicator/p%d.png"};
    layer->switchSlotWithNode(slot, 1);
    layer->switchSlotWithNode(slot, 2);
    EXPECT_FALSE(showing(*layer, "indicator/p1.png"));
    EXPECT_TRUE(showing(*layer, "indicator/p2.png"));
    layer->switchSlotWithNode(slot, 0);
    EXPECT_FALSE(showing(*layer, "indicator/p2.png"));
    EXPECT_FALSE(layer->pointInSlot(face, "head"));
}

}  // namespace
