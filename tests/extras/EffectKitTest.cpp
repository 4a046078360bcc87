/*
 * Tests the effect_kit helpers on real nodes of a running game: blinks, frame animations, eyes
 * that follow the finger, squashes, and the builders that turn records into laid-out layers.
 * Effects writes small pictures and a frame sheet to the test's folder, so that a texture's path
 * or a frame's rectangle tells which picture is showing. The tests start an effect, step time with
 * wait and sample place, scale or visibility. The samples count from the start of the effect, so a
 * changed wait shifts the checks after it.
 */
#include "extras/effects/EffectKit.h"

#include <filesystem>

#include "base/layers/ScratchLayer.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using namespace extras::effect_kit;

// Scales are sampled while actions are still running, so both axes are allowed to be off by 0.03.
// A failure prints the scale that was found.
MATCHER_P2(ScaledTo, x, y, "") {
    *result_listener << "its scale is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.03F && std::abs(arg.y - y) < 0.03F;
}

/// Bands 10 high, one colour a frame, stacked from the top of the sheet.
constexpr std::array kBands{kRed, kGreen, kBlue};

struct Effects : InGame {
    std::string picture(const std::string& name, const engine::Bitmap& bitmap) {
        const std::string path = folder / name;
        // Names can hold folders, as menu/arrow/1.png does for the arrows, and these must exist
        // before the file is written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(bitmap.save(path));
        return path;
    }
    std::string picture(const std::string& name, int width, int height, Color color = kRed) {
        return picture(name, engine::Bitmap(width, height, color));
    }

    /// Frames "band1" to "band3", cut from `texture` unless the sheet is loaded with another.
    std::string sheet(const std::string& texture) {
        std::string frames;
        for (int band = 1; band <= 3; ++band) {
            // The four numbers are x, y from the top, width and height. Band 2 gets 0, 10, 20, 10.
            frames += fmt::format(
                "<key>band{}</key><array><real>0</real><real>{}</real><real>20</real>"
                "<real>10</real></array>",
                band, 10 * (band - 1));
        }
        return folder.write("bands.plist", "<plist><dict><key>texture</key><string>" + texture +
                                               "</string><key>frames</key><dict>" + frames +
                                               "</dict></dict></plist>");
    }
    std::string bandsTexture() {
        // The painter counts y from the bottom but the bands count from the top, so the index is
        // turned round: y 25 gives kBands[0], red, which is band 1.
        return picture("bands.png", painted(20, 30, [](int, int y) { return kBands[2 - y / 10]; }));
    }

    /// The band that a sprite shows, from 1.
    static int bandOf(const Sprite& sprite) {
        // Undoes the sum made in sheet: a rectangle at y 0, 10 or 20 is band 1, 2 or 3. It has
        // meaning only for a sprite that shows one of those frames.
        return static_cast<int>(sprite.getSpriteFrame().rect.y) / 10 + 1;
    }

    std::shared_ptr<SpriteLayer> layerAt(Vec2 centre, Size size, int priority = 0) {
        return add(SpriteLayer::create(plain(static_cast<int>(size.width), static_cast<int>(size.height))),
                   centre, priority);
    }
    std::shared_ptr<Sprite> spriteAt(Vec2 centre, int width, int height) {
        const auto sprite = plain(width, height);
        sprite->setPosition(centre);
        root().addChild(sprite);
        return sprite;
    }
};

TEST_F(Effects, BlinkingEndsVisibleOnceAndRepeatsWithoutTheClosingPause) {
    const auto once = layerAt({100, 100}, {20, 20});
    const auto repeating = layerAt({200, 100}, {20, 20});
    once->setVisible(false);
    // This hide falls due in the middle of the blinking. The blink has to win over it, since the
    // layer is expected in view from 0.65 seconds on.
    once->runAction(actions::sequence({actions::delay(0.6), actions::hide()}));
    blinkLayer(*once);
    blinkRepeatLayer(*repeating);

    struct Sample {
        double at;
        bool once;
        bool repeating;
    };
    double now = 0;
    // Both blink alike up to 0.5 seconds. At 0.65 they part: the single blink has ended in view,
    // while the repeating one is hidden and goes on.
    for (const Sample sample : std::initializer_list<Sample>{{0.05, false, false},
                                                             {0.3, true, true},
                                                             {0.5, false, false},
                                                             {0.65, true, false},
                                                             {0.85, true, true},
                                                             {1.1, true, false},
                                                             {3.2, true, false},
                                                             {3.5, true, true}}) {
        // The exchange hands back the previous moment and stores this one, so the wait is the gap
        // between them: 0.3 - 0.05 = 0.25 for the second sample.
        wait(sample.at - std::exchange(now, sample.at));
        EXPECT_EQ(once->isVisible(), sample.once) << "at " << sample.at;
        EXPECT_EQ(repeating->isVisible(), sample.repeating) << "at " << sample.at;
    }
}

TEST_F(Effects, AnimationsPlayTheirNumbersInOrderAndEachReplacesTheOneBefore) {
    textures().addSpriteFrames(sheet(bandsTexture()));
    const std::string images = folder / "image%d.png";
    // The pictures look the same and are told apart by the number in their path.
    for (int number = 1; number <= 3; ++number) picture(numbered("image%d.png", number), 10, 10);

    struct Case {
        std::string name;
        std::function<std::shared_ptr<Node>()> make;
        bool images;
    };
    const auto layer = [&] { return std::shared_ptr<Node>(layerAt({100, 100}, {20, 20})); };
    const auto sprite = [&] { return std::shared_ptr<Node>(spriteAt({200, 100}, 20, 20)); };
    const auto button = [&] {
        return std::shared_ptr<Node>(add(ButtonLayer::create(plain(20, 20)), {300, 100}));
    };
    for (const Case& test :
         {Case{"frames of a sprite layer", layer, false}, Case{"frames of a sprite", sprite, false},
          Case{"images of a sprite layer", layer, true}, Case{"images of a sprite", sprite, true},
          Case{"images of a button", button, true}}) {
        SCOPED_TRACE(test.name);
        const auto node = test.make();
        // Both helpers return a function that starts the animation, hence the extra call at the
        // end of each line.
        const auto play = [&](const std::vector<int>& numbers, bool loop) {
            test.images ? layerChangeImageAnimation(node, images, numbers, 0.2, loop)()
                        : layerFrameAnimation(node, "band%d", numbers, 0.2, loop)();
        };
        const auto shown = [&] {
            const auto holder = std::dynamic_pointer_cast<SpriteLayer>(node);
            // A layer carries its picture as a sprite, while a bare sprite is its own picture. The
            // cast to a reference throws if the node is neither.
            const Sprite& picture = holder ? *holder->getSprite() : dynamic_cast<Sprite&>(*node);
            const std::string& path = picture.getTexture()->path();
            // The character before ".png" is the number: in image2.png it is '2', which gives 2.
            // This holds for single digits. No path at all gives 0, which matches no frame.
            return !test.images ? bandOf(picture) : path.empty() ? 0 : path[path.size() - 5] - '0';
        };

        // Each frame lasts 0.2 seconds, so 0.1 falls in the first and 0.3 in the second. By 1.3
        // the run, 0.6 long, is well over.
        play({1, 2, 3}, false);
        wait(0.1);
        EXPECT_EQ(shown(), 1);
        wait(0.2);
        EXPECT_EQ(shown(), 2);
        wait(1);
        EXPECT_EQ(shown(), 3) << "once, and it stays on the last";

        play({1, 2, 3}, false);
        // The first run is now in its second frame, with the third due at 0.4. Were it left going
        // beside the loop started next, a 3 would turn up among the samples.
        wait(0.3);
        play({1, 2}, true);
        wait(0.15);
        for (const int expected : {1, 2, 1, 2}) {
            EXPECT_EQ(shown(), expected) << "the one before does not come back in between";
            wait(0.2);
        }
        node->removeFromParent();
    }
}

TEST_F(Effects, EyesLookTowardsTheFingerOnTheirOwnLayersAndTools) {
    const auto eyes = spriteAt({200, 200}, 10, 10);
    // These rest at (500, 700) of the world.
    const auto holder = add(Layer::create(), {400, 600});
    const auto otherEyes = plain(10, 10);
    otherEyes->setPosition({100, 100});
    holder->addChild(otherEyes);
    const auto face = layerAt({200, 200}, {300, 200}, 1);
    const auto otherFace = layerAt({500, 700}, {100, 100}, 1);
    const auto tool = add(ToolLayer::create(plain(40, 40)), {200, 500}, 2);
    // Turned on so that the drag below can show that configMovingEye stops it: the face must still
    // be at (200, 200) afterwards.
    face->moveOnTouch = true;
    int began = 0;
    int tapped = 0;
    // Both handlers are set before configMovingEye takes the layer over, and the counts below show
    // that they still run. The result is true, so the touch is accepted.
    face->touchBeganHandler = [&](Layer&, Vec2) { return ++began > 0; };
    face->tapHandler = [&](Layer&) { ++tapped; };
    configMovingEye({.eyesLayer = eyes, .touchLayers = {face}, .tools = {tool}});
    configMovingEye({.eyesLayer = otherEyes, .touchLayers = {otherFace}});

    // The eyes shift 5 units from their rest towards the finger, whatever its distance: 60 above
    // gives (200, 200 + 5).
    down({200, 260});
    EXPECT_THAT(eyes->getPosition(), IsAt(200, 205)) << "straight up";
    // The finger is exactly on the resting place, so there is no direction to follow and the shift
    // falls back to (5, 0).
    move({200, 200});
    EXPECT_THAT(eyes->getPosition(), IsAt(205, 200)) << "on the eyes themselves they look right";
    // The offset is (30, 40), of length 50. Scaled to length 5 it is (3, 4), hence (203, 204). The
    // direction is taken from the resting place, not from where the eyes have got to.
    move({230, 240});
    EXPECT_THAT(eyes->getPosition(), IsAt(203, 204));
    up({230, 240});
    EXPECT_THAT(eyes->getPosition(), IsAt(200, 200));
    EXPECT_THAT(face->getPosition(), IsAt(200, 200)) << "the layer no longer drags itself";
    EXPECT_EQ(began, 1);
    EXPECT_EQ(tapped, 1);
    EXPECT_THAT(otherEyes->getPosition(), IsAt(100, 100));

    down({200, 500});
    EXPECT_THAT(eyes->getPosition(), IsAt(200, 205));
    // From the eyes this is (-30, -40), which scales to (-3, -4) and gives (197, 196). Touches on
    // the tool steer the eyes just as those on the face do.
    move({170, 160});
    EXPECT_THAT(eyes->getPosition(), IsAt(197, 196));
    EXPECT_THAT(tool->getPosition(), IsAt(170, 160)) << "the tool is carried as before";
    up({170, 160});
    EXPECT_THAT(eyes->getPosition(), IsAt(200, 200));

    // These eyes rest at (500, 700) of the world, so the finger is 40 below them. The result is in
    // the holder's own space: (100, 100 - 5).
    down({500, 660});
    EXPECT_THAT(otherEyes->getPosition(), IsAt(100, 95));
    EXPECT_THAT(eyes->getPosition(), IsAt(200, 200));
    up({500, 660});
}

TEST_F(Effects, TheBoardSpringsInFromBeyondTheRightEdgeToTheMiddle) {
    const auto holder = add(Layer::create(), {0, 0});
    const auto board = SpriteLayer::create(plain(100, 60));
    holder->addChild(board);
    holder->setVisible(false);
    board->setVisible(false);
    // A hidden holder, a hidden board and a running action are all things that the slide has to
    // overcome. Left running, this action would carry the board 50 upwards each second and off its
    // mark.
    board->runAction(actions::repeatForever(actions::moveBy(1, {0, 50})));
    // A null board is let pass without effect.
    boardSlideAppear(nullptr);

    boardSlideAppear(board.get());
    const Size canvas = G::canvasSize();
    EXPECT_TRUE(holder->isVisible() && board->isVisible());
    EXPECT_THAT(board->getPosition(), IsAt(canvas.width + 100, canvas.height / 2));
    // After 0.325 seconds the board has hardly left its start, within 10 units, though it must
    // reach the middle by 1.325.
    wait(0.325);
    EXPECT_NEAR(board->getPosition().x, canvas.width + 100, 10) << "it eases in";
    wait(1);
    EXPECT_THAT(board->getPosition(), IsAt(canvas.width / 2, canvas.height / 2));
}

TEST_F(Effects, APickUpSquashEndsAtFullSizeAndAPutDownWaitsFirst) {
    // The two differ in the wait before the squash: none for a pick-up, 0.18 seconds for a
    // put-down.
    for (const auto& [pickUp, pause] : {std::pair(true, 0.0), std::pair(false, 0.18)}) {
        SCOPED_TRACE(pickUp ? "pick up" : "put down");
        const auto tool = layerAt({100, 100}, {40, 40});
        // Starts away from full size, to show that the squash ends at 1 and does not return to the
        // scale it found.
        tool->setScale(0.8F);
        toolPickupEffect(*tool, pickUp);
        if (pause > 0) {
            wait(0.15);
            EXPECT_THAT(tool->getScale(), ScaledTo(0.8F, 0.8F));
            // Waits out the last 0.03 of the pause, so that both rounds share the timing below.
            wait(pause - 0.15);
        }
        // The squash goes through three shapes: wide and low at 0.27 seconds, narrow and tall at
        // 0.54, and full size by 0.84.
        wait(0.27);
        EXPECT_THAT(tool->getScale(), ScaledTo(1.2F, 0.8F));
        wait(0.27);
        EXPECT_THAT(tool->getScale(), ScaledTo(0.9F, 1.1F));
        wait(0.3);
        EXPECT_THAT(tool->getScale(), ScaledTo(1, 1));
    }
}

TEST_F(Effects, AToolRecordIsADraggableToolWithItsImageThatSquashes) {
    const std::string image = picture("comb.png", 40, 60);
    // The record's x and y name the lower-left corner of the picture. At 40 by 60 that puts the
    // tool's centre on (100 + 20, 200 + 30) = (120, 230), where the finger takes it below.
    root().layout(modelToolLayoutData({{.x = 100, .y = 200, .z = 3, .tag = 7, .image = image}}));
    const auto tool = root().getChildByTag<ToolLayer>(7);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getSprite()->getTexture()->path(), image);
    EXPECT_EQ(tool->getBoundingBox().low(), Vec2(100, 200));
    EXPECT_EQ(tool->getZOrder(), 3);

    down({120, 230});
    wait(0.27);
    EXPECT_THAT(tool->getScale(), ScaledTo(1.2F, 0.8F));
    move({220, 330});
    EXPECT_THAT(tool->getPosition(), IsAt(220, 330));
    wait(0.6);
    up({220, 330});
    // The pause of a put-down, then the time to its first squashed shape.
    wait(0.18 + 0.27);
    EXPECT_THAT(tool->getScale(), ScaledTo(1.2F, 0.8F)) << "again as it is put down";
    EXPECT_THAT(tool->getPosition(), IsAt(120, 230)) << "back on its place";
    wait(0.6);
    EXPECT_THAT(tool->getScale(), ScaledTo(1, 1));
}

TEST_F(Effects, ButtonRecordsClickOnlyWhereTheyDrawAndAtMostEveryHalfSecond) {
    // The left half is drawn and the right half is clear. With the corner at x 100, 110 is on the
    // drawing and 130 is not.
    const std::string image =
        picture("half.png", painted(40, 40, [](int x, int) { return x < 20 ? kRed : engine::kTransparent; }));
    struct Case {
        std::string name;
        std::vector<LayoutItem> (*builder)(const std::vector<LayoutRow>&);
        bool effect;
    };
    for (const Case& test : {Case{"plain", modelButtonLayoutData, false},
                             Case{"with effect", modelButtonEffectLayoutData, true}}) {
        SCOPED_TRACE(test.name);
        // The buttons of the round before still refer to its list of clicks, which is gone by now,
        // so they are removed before anything can tap them.
        root().removeAllChildren();
        std::vector<int> clicked;
        const auto row = [&](float x, int tag) {
            return LayoutRow{
                .x = x, .y = 100, .tag = tag, .image = image, .action = [&](ButtonLayer& clickedOn) {
                    clicked.push_back(clickedOn.getTag());
                }};
        };
        root().layout(test.builder({row(100, 1), row(300, 2)}));

        tap({130, 120});
        wait(1);
        EXPECT_THAT(clicked, IsEmpty()) << "the transparent half";

        down({110, 120});
        wait(0.05);
        EXPECT_EQ(seen(112, 120).r < 200, test.effect) << "dimmed while pressed";
        EXPECT_EQ(root().getChildByTag(1)->getScale() != Vec2(1), test.effect) << "a wobble";
        up({110, 120});
        wait(0.3);
        // Only about 0.3 seconds after the first click, so it must not add a second 1 to the list.
        tap({110, 120});
        wait(0.3);
        EXPECT_THAT(clicked, ElementsAre(1));
        // The first button is tapped about 0.3 seconds after this one and still clicks, so the
        // half second is counted for each button by itself.
        tap({310, 120});
        wait(0.3);
        tap({110, 120});
        wait(0.3);
        EXPECT_THAT(clicked, ElementsAre(1, 2, 1));
    }
}

TEST_F(Effects, PictureRecordsShowTheirImageOrFrameAndTakeNoTouch) {
    textures().addSpriteFrames(sheet(bandsTexture()));
    const std::string image = picture("still.png", 30, 20);
    root().layout(modelStaticLayoutData({{.x = 10, .y = 20, .z = 2, .tag = 1, .image = image},
                                         {.x = 50, .y = 60, .tag = 2, .image = image}}));
    // Here the image is the name of a frame and not a file, so the sheet has to be loaded before
    // the record is laid out.
    root().layout(modelFrameAnimationLayoutData({{.x = 100, .y = 20, .tag = 3, .image = "band2"}}));

    const auto first = root().getChildByTag<SpriteLayer>(1);
    const auto frame = root().getChildByTag<SpriteLayer>(3);
    ASSERT_TRUE(first && frame);
    EXPECT_EQ(first->getSprite()->getTexture()->path(), image);
    EXPECT_EQ(first->getBoundingBox().low(), Vec2(10, 20));
    EXPECT_EQ(first->getZOrder(), 2);
    EXPECT_EQ(root().getChildByTag(2)->getBoundingBox().low(), Vec2(50, 60));
    EXPECT_EQ(bandOf(*frame->getSprite()), 2);
    EXPECT_EQ(frame->getBoundingBox().low(), Vec2(100, 20));
    // Laying these records out registers nothing with the root, so touches pass the pictures by.
    EXPECT_THAT(root().touchResponders(), IsEmpty());
}

TEST_F(Effects, ScratchLayersStartWholeOrEmptyAndLetTheirPictureGoOffStage) {
    const std::string image = picture("mud.png", 60, 40);
    // A layer to be scratched out starts whole, with a transparent share of 0. One that is
    // scratched in starts empty, with a share of 1.
    addScratchLayers({{.image = image, .scratchOut = true, .x = 10, .y = 20, .z = 2, .tag = 1},
                      {.image = image, .scratchOut = false, .x = 100, .y = 20, .z = 3, .tag = 2}},
                     root(), plain(10, 10, engine::kWhite));
    const auto out = root().getChildByTag<ScratchLayer>(1);
    const auto in = root().getChildByTag<ScratchLayer>(2);
    ASSERT_TRUE(out && in);
    EXPECT_EQ(out->getBoundingBox().low(), Vec2(10, 20));
    EXPECT_EQ(in->getBoundingBox().low(), Vec2(100, 20));
    EXPECT_EQ(in->getZOrder(), 3);
    EXPECT_TRUE(out->touchHit({40, 40}));
    EXPECT_DOUBLE_EQ(out->getPercentageTransparent(), 0);
    EXPECT_DOUBLE_EQ(in->getPercentageTransparent(), 1);

    // Each with its own brush: one rubs out, the other paints in.
    for (const auto& layer : {out, in}) {
        const Vec2 centre = layer->getWorldBox().centre();
        // The touch is sent straight to the layer, so both can be rubbed whatever lies over them.
        layer->sendTouch(TouchPhase::Began, centre);
        layer->sendTouch(TouchPhase::Ended, centre);
    }
    EXPECT_GT(out->getPercentageTransparent(), 0);
    EXPECT_LT(in->getPercentageTransparent(), 1);

    // The layer leaves the stage without cleanup and is to come back. Its picture is let go
    // meanwhile and made anew on its return, so a pointer to the old sprite must not be kept
    // across this.
    root().removeChild(*out, engine::Cleanup::No);
    EXPECT_EQ(out->scratchSprite, nullptr);
    root().addChild(out);
    // Asserted because the sprite is read on the next line.
    ASSERT_NE(out->scratchSprite, nullptr);
    EXPECT_EQ(out->scratchSprite->getTexture()->path(), image);

    out->setVisible(false);
    // Finds the layer by its tag, shows it and makes it whole again, which undoes the rubbing
    // above.
    resetMaskLayer(1, root());
    EXPECT_TRUE(out->isVisible());
    EXPECT_DOUBLE_EQ(out->getPercentageTransparent(), 0);
}

TEST_F(Effects, OneByOneObjectsAreMadeOnceAndLaidOutAgain) {
    picture("cake1.png", 20, 10);
    picture("cake2.png", 30, 10);
    const OneByOne cakes{.z = 4,
                         .baseTag = 100,
                         .cout = 2,
                         .xy = {{10, 20}, {50, 60}},
                         .imageFormat = (folder / "cake%d.png").string()};
    // The last argument makes the objects hidden, while false, further down, makes them visible.
    newOneByOneLayers(cakes, root(), true);
    const auto made = getOneByOneLayers(cakes, root());
    ASSERT_EQ(made.size(), 2U);
    for (const auto& [cake, corner] : {std::pair(made[0], Vec2(10, 20)), std::pair(made[1], Vec2(50, 60))}) {
        EXPECT_EQ(cake->getBoundingBox().low(), corner);
        EXPECT_EQ(cake->getZOrder(), 4);
        EXPECT_FALSE(cake->isVisible());
    }
    // Numbering starts at 1, so the second object has the tag 100 + 2 and shows cake2.png, which
    // is 30 wide.
    EXPECT_EQ(made[1]->getTag(), 102);
    EXPECT_EQ(made[1]->getContentSize().width, 30);

    // The first object is faded, moved and marked as dropped, and the second is taken away. The
    // next call has to put all of this right.
    made[0]->setOpacity(0);
    made[0]->setPosition({300, 300});
    marksOf(*made[0]).isDrop = true;
    root().removeChild(*made[1]);
    // An object that is missing is left out of the answer and does not appear as a null pointer.
    EXPECT_EQ(getOneByOneLayers(cakes, root()), std::vector{made[0]});

    newOneByOneLayers(cakes, root(), false);
    const auto again = getOneByOneLayers(cakes, root());
    ASSERT_EQ(again.size(), 2U);
    EXPECT_EQ(again[0], made[0]) << "not made again";
    // Two children in all: the first object was used again and the missing one was made anew.
    EXPECT_EQ(root().getChildren().size(), 2U);
    EXPECT_EQ(again[0]->getOpacity(), 255);
    EXPECT_EQ(again[0]->getBoundingBox().low(), Vec2(10, 20));
    EXPECT_FALSE(marksOf(*again[0]).isDrop);
    EXPECT_TRUE(again[0]->isVisible() && again[1]->isVisible());
}

TEST_F(Effects, OneByOneObjectsCanComeFromASheetWithItsOwnTextureOrLoopItsFrames) {
    const std::string texture = bandsTexture();
    // The sheet itself names nowhere.png as its texture. The picture given beside it takes its
    // place, as the texture path checked below shows.
    newOneByOneLayers({.baseTag = 10,
                       .cout = 2,
                       .xy = {{0, 0}, {40, 0}},
                       .plist = sheet("nowhere.png"),
                       .plistImage = texture,
                       .plistImageFormat = "band%d"},
                      root(), false);
    // No sheet is given here: the frame names are found because the call above has loaded theirs.
    newOneByOneLayers({.baseTag = 20, .cout = 1, .xy = {{80, 0}}, .animateImages = {"band3", "band1"}},
                      root(), false);
    const auto second = root().getChildByTag<Sprite>(12);
    const auto looping = root().getChildByTag<Sprite>(21);
    ASSERT_TRUE(second && looping);
    EXPECT_EQ(second->getTexture()->path(), texture);
    EXPECT_EQ(bandOf(*second), 2);
    for (const int band : {3, 1, 3}) {
        // The first sample comes after a quarter of a second and the rest half a second apart, in
        // the middle of frames that change every half second: 3, 1, then 3 again.
        wait(0.25);
        EXPECT_EQ(bandOf(*looping), band);
        wait(0.25);
    }
}

struct Arrows : Effects {
    Arrows() {
        // Pictures of our own for the arrows that are not drawn yet, and for a direction past the last.
        for (int direction = 1; direction <= 9; ++direction) {
            const std::string name = numbered("menu/arrow/%d.png", direction);
            if (!director.files().find(name)) picture(name, 40, 24, kGreen);
        }
        // Added after the loop, so the search above does not look in this folder. From here on the
        // painted arrows are found under the same names as the game's own.
        director.files().addSearchPath(folder.path());
    }

    // The layer's mark refers to its arrow weakly, so this gives null when there is no arrow or it
    // has gone.
    std::shared_ptr<Node> arrowOf(const Node& layer) { return marksOf(layer).arrowLayer.lock(); }
};

TEST_F(Arrows, AnArrowPointsAtTheLayerFromItsSide) {
    constexpr float w = 100;
    constexpr float h = 60;
    // Each case gives the centre from the arrow's size.
    struct Case {
        int direction;
        std::function<Vec2(float aw, float ah)> centre;
    };
    // The directions run clockwise from 1 above the layer: 3 is on its right, 5 below and 7 on its
    // left. For an arrow of 40 by 24, direction 2 gives (100 + 10, 60 + 6) = (110, 66). The 9,
    // past the last direction, gives the layer's lower-left corner.
    const std::vector<Case> cases{
        {1, [](float, float ah) { return Vec2(w / 2, h + ah / 2); }},
        {2, [](float aw, float ah) { return Vec2(w + aw / 4, h + ah / 4); }},
        {3, [](float aw, float) { return Vec2(w + aw / 2, h / 2); }},
        {4, [](float aw, float ah) { return Vec2(w + aw / 4, -ah / 4); }},
        {5, [](float, float ah) { return Vec2(w / 2, -ah / 4); }},
        {6, [](float aw, float ah) { return Vec2(-aw / 4, -ah / 4); }},
        {7, [](float aw, float) { return Vec2(-aw / 2, h / 2); }},
        {8, [](float aw, float ah) { return Vec2(-aw / 4, h + ah / 4); }},
        {9, [](float, float) { return Vec2(0, 0); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.direction);
        const auto layer = layerAt({300, 300}, {w, h});
        addArrowToLayer(*layer, test.direction, false, false);
        const auto arrow = arrowOf(*layer);
        ASSERT_NE(arrow, nullptr);
        // Read from the arrow itself, since a picture of the game's own need not be 40 by 24. The
        // centres are in the layer's space, as the arrow is its child.
        const Size size = arrow->getContentSize();
        const Vec2 centre = test.centre(size.width, size.height);
        EXPECT_THAT(arrow->getPosition(), IsAt(centre.x, centre.y));
        EXPECT_EQ(arrow->getParent(), layer.get());
        EXPECT_EQ(arrow->getZOrder(), 1);
        EXPECT_TRUE(arrow->isVisible());
    }
}

TEST_F(Arrows, ALayerKeepsItsFirstArrowWhichCanBlinkOrWaitHidden) {
    const auto layer = layerAt({300, 300}, {100, 60});
    // A given position takes the place of the one worked out from the side, so the arrow sits on
    // (10, 20) although its direction is 3.
    addArrowToLayer(*layer, 3, true, false, Vec2(10, 20));
    const auto arrow = arrowOf(*layer);
    // This call is ignored as a whole: the arrow is not made again, moved or kept from blinking,
    // as the samples below show.
    addArrowToLayer(*layer, 5, false, false);
    EXPECT_EQ(arrowOf(*layer), arrow);
    EXPECT_EQ(layer->getChildren().size(), 2U) << "its picture and one arrow";
    EXPECT_THAT(arrow->getPosition(), IsAt(10, 20));
    double now = 0;
    for (const auto& [at, visible] : std::initializer_list<std::pair<double, bool>>{
             {0.05, false}, {0.3, true}, {0.6, false}, {0.8, true}, {1.0, false}}) {
        wait(at - std::exchange(now, at));
        EXPECT_EQ(arrow->isVisible(), visible) << "at " << at;
    }

    const auto other = layerAt({100, 300}, {100, 60});
    // The last argument leaves the arrow on the layer but out of sight.
    addArrowToLayer(*other, 1, false, true);
    EXPECT_FALSE(arrowOf(*other)->isVisible());
}

}  // namespace
