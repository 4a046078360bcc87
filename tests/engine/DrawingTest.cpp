/*
 * Draws small scenes through the engine and checks the pixels that come out, together with draw
 * calls, texture memory, files and log text. Most tests put nodes on the stage that the fixture
 * provides, let the player advance time or take a frame, and compare single pixels or the box of
 * ink with values worked out by hand. Pictures reach the engine either straight from a bitmap or
 * through a file in the test's own folder, which also exercises loading and the texture cache.
 * Counters run on for the whole test, so a test reads them before and after and compares the
 * difference.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/ScrollView.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using testing::HasSubstr;

/// Red above blue.
Bitmap flag() {
    // Row 0 is the bottom row, so the blue rows 0 to 9 form the lower half. The two halves tell an
    // upright picture from a flipped one, and a cropped one from a squeezed one.
    return painted(20, 20, [](int, int y) { return y < 10 ? kBlue : kRed; });
}

/// The box around everything that is not black.
Rect inkOf(const Bitmap& frame) {
    // The corners start crossed over, beyond any frame, so the first inked pixel sets both. A
    // wholly black frame leaves them crossed, and the box then counts as empty, as the test of an
    // empty label expects.
    Vec2 low(1e6F);
    Vec2 high(-1);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (pixel(frame, x, y) == kBlack) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // The upper corner is exclusive: a lone pixel at x = 5 gives 5 to 6, a box one wide.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return Rect::between(low, high);
}

/// The most that any channel of any pixel differs by.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    // Both bitmaps must have the same size, since the length of the first one alone bounds the
    // walk through both.
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const Color p = a.pixels()[i];
        const Color q = b.pixels()[i];
        most = std::max(
            {most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return most;
}

struct Drawing : OnStage {
    std::string saved(const std::string& name, const Bitmap& bitmap) {
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a
        // value and so cannot stand in a function that returns a string.
        EXPECT_TRUE(bitmap.save(folder / name));
        return folder / name;
    }
};

TEST_F(Drawing, AnImageShowsTheRightWayUpOnScreenAndInTheWindow) {
    // A sprite is placed by its centre, so 20 by 20 at (100, 100) covers 90 to 110 both ways. A
    // point five above the centre must be red and one five below it blue.
    add(Sprite::create(saved("flag.png", flag())))->setPosition({100, 100});
    EXPECT_EQ(inkOf(player.shot()), (Rect{90, 90, 20, 20}));
    EXPECT_EQ(seen(100, 105), kRed);
    EXPECT_EQ(seen(100, 95), kBlue);

    Renderer& renderer = director.renderer();
    Texture copy(640, 960);
    renderer.drawIntoWindow({0, 0, 640, 960}, {640, 960}, [&] {
        host.draw();
        // The copy is taken inside the callback, while the window is still the target being drawn
        // into; the pixels are read back afterwards from the texture.
        renderer.copyTo(copy, {0, 0, 640, 960});
    });
    EXPECT_EQ(renderer.readPixels(copy).at(100, 105), kRed) << "a window's rows run upwards";
}

/// A translucent red over a translucent blue, and an opaque red over an opaque blue, which needs no blending
/// unless it is faded or blended otherwise.
TEST_F(Drawing, BlendFactorsAndOpacityAreEachSpritesOwn) {
    constexpr Color kHalfRed{255, 0, 0, 128};
    constexpr Color kDuskyBlue{0, 0, 255, 200};
    // Expected values are premultiplied. Half red counts as (128, 0, 0, 128) and dusky blue as (0,
    // 0, 200, 200). The default blend keeps 127/255 of what lies under: 200 becomes 100, and alpha
    // is 128 + 100 = 228. Adding gives alpha 328, which stops at 255. Erasing keeps only the faded
    // blue. With DstAlpha and Zero, red is scaled by 200/255 to 100 and the blue is dropped.
    const struct {
        Color picture;
        Color under;
        uint8_t opacity;
        BlendFunc blend;
        Color expected;
    } cases[] = {
        {kHalfRed, kDuskyBlue, 255, {}, {128, 0, 100, 228}},
        {kHalfRed, kDuskyBlue, 255, kBlendAdd, {128, 0, 200, 255}},
        {kHalfRed, kDuskyBlue, 255, kBlendErase, {0, 0, 100, 100}},
        {kHalfRed, kDuskyBlue, 255, {BlendFactor::DstAlpha, BlendFactor::Zero}, {100, 0, 0, 100}},
        {kRed, kBlue, 255, {}, {255, 0, 0, 255}},
        {kRed, kBlue, 128, {}, {128, 0, 127, 255}},
        {kRed, kBlue, 255, kBlendAdd, {255, 0, 255, 255}},
        {kRed, kBlue, 255, kBlendErase, {0, 0, 0, 0}},
    };
    for (const auto& [picture, under, opacity, blend, expected] : cases) {
        RenderTexture canvas({4, 4});
        // Each case gets a fresh canvas filled with the lower colour, so no result of an earlier
        // blend is left to mix in.
        canvas.clear(under);
        const auto sprite = spriteOf(Bitmap(8, 8, picture));
        sprite->setOpacity(opacity);
        sprite->setBlendFunc(blend);
        canvas.render(*sprite);
        EXPECT_THAT(canvas.readPixels().at(2, 2), Looks(expected))
            << testing::PrintToString(picture) << " at " << int(opacity);
    }
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoDarkFringe) {
    add(std::make_shared<ColorLayer>(kWhite));
    // The dot has clear pixels along its left and bottom and ink up to its other two sides, so
    // both an edge inside the picture and the picture's own border are tested.
    const auto image =
        saved("dot.png", painted(8, 8, [](int x, int y) { return x > 2 && y > 2 ? kWhite : kTransparent; }));
    const auto sprite = Sprite::create(image);
    sprite->setPosition({50, 50});
    // An uneven scale and a turn make filtering mix white with clear pixels along the edges. If
    // the colour of the clear pixels counted in that mix, a grey rim would show on the white
    // layer.
    sprite->setScale(7.3F);
    sprite->setRotation(20);
    const auto canvas = add(std::make_shared<RenderTexture>(Size{100, 100}));
    canvas->render(*sprite);
    // Half a pixel off the grid, so that the canvas is itself filtered when drawn and its soft
    // edges are blended a second time.
    canvas->setPosition({300.5F, 300.5F});
    add(sprite);
    EXPECT_THAT(player.shot().pixels(), testing::Each(Looks(kWhite)));
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCall) {
    const auto image = saved("flag.png", flag());
    // Loading the same path again yields the cached texture, which is what lets the sprites be
    // batched. The differing colours show that a tint does not split a batch.
    for (int i = 0; i < 200; ++i) add(Sprite::create(image))->setColor({255, 255, static_cast<uint8_t>(i)});
    const size_t before = director.renderer().counts().drawCalls;
    player.draw();
    EXPECT_EQ(director.renderer().counts().drawCalls - before, 1U);

    // With the 200 already there, this is more than one batch can hold. The last sprite added is
    // drawn last, so moving it to a place of its own shows whether the overflow was drawn.
    for (size_t i = 0; i < QuadBuffer::kCapacity; ++i) add(Sprite::create(image));
    scene().getChildren().back()->setPosition({300, 300});
    EXPECT_EQ(seen(300, 305), kRed) << "the sprites beyond one batch";
}

TEST_F(Drawing, AShrunkRenderTextureIsSmoothAndUpToDate) {
    const auto canvas = add(std::make_shared<RenderTexture>(Size{555, 555}));
    canvas->setPosition({100, 100});
    canvas->setScale(0.182F);
    // Drawing the still empty canvas once, already shrunk, gives anything prepared for shrinking
    // the chance to go stale. The later frame must show what was rendered since.
    player.draw();

    // Strands as fine as eyelashes must blend to an even grey, on a side of odd length too.
    const auto strands = [](int x, int y) { return y > 400 ? kRed : x % 4 == 0 ? kWhite : kBlack; };
    // One column in four is white, so the even grey is 255 / 4, or about 64. Shrunk, the canvas is
    // about 101 pixels wide and covers roughly 50 to 150. Row 400 lands near y = 122, which puts
    // the samples at y = 100 among the strands and the one at y = 140 in the red.
    canvas->render(*spriteOf(painted(555, 555, strands), {277.5F, 277.5F}));
    const Bitmap frame = player.shot();
    for (int x = 60; x < 140; ++x) ASSERT_NEAR(pixel(frame, x, 100).g, 64, 8) << x;
    EXPECT_EQ(pixel(frame, 100, 140), kRed);
}

TEST_F(Drawing, AClearedCanvasIsLeftOutUntilAnythingIsDrawnIntoIt) {
    Renderer& renderer = director.renderer();
    add(block(kRed, {0, 0, 200, 200}));
    const auto canvas = add(std::make_shared<RenderTexture>(Size{100, 100}));
    canvas->setPosition({100, 100});
    Texture& pixels = *canvas->getTexture();
    const auto drawCalls = [&] {
        const size_t before = renderer.counts().drawCalls;
        player.draw();
        return renderer.counts().drawCalls - before;
    };
    RenderTexture green({100, 100});
    green.clear(kGreen);

    // Each way must leave the canvas marked as drawn into, whether it goes through the canvas or
    // straight to its texture. A way that failed to do so would let the red block show through.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a sprite",
         [&] {
             canvas->render(*block(kGreen, {0, 0, 100, 100}));
         }},
        {"a clear to a colour", [&] { canvas->clear(kGreen); }},
        {"a clear within a clip",
         [&] {
             canvas->clear(kGreen);
             // The clear covers only the lower half of the canvas, so the green above it must
             // survive. If it were taken for a clear of the whole, the canvas would be left out.
             // The sampled screen point (120, 120) is (70, 70) in the canvas, above the cut at 50.
             renderer.drawInto(pixels, [&] {
                 renderer.clipToRect({0, 0, 100, 50}, [&] { renderer.clear(kTransparent); });
             });
         }},
        {"a copy",
         [&] { renderer.drawInto(*green.getTexture(), [&] {
                   // The copy reads from the target being drawn into, here the green canvas, and
                   // writes to the texture of the canvas under test.
                   renderer.copyTo(pixels, {0, 0, 100, 100});
               }); }},
        {"a shader",
         [&] {
             renderer.drawInto(pixels, [&] {
                 renderer.shade("void main() { result = vec4(0.0, 1.0, 0.0, 1.0); }", {},
                                makeQuad(Transform(1), {0, 0, 100, 100}, Tint(1)));
             });
         }},
    };
    for (const auto& [way, drawInto] : ways) {
        // Starts each round from an empty canvas. Without it, the green of the round before would
        // still be there and hide a way that draws nothing.
        canvas->clear();
        EXPECT_EQ(drawCalls(), 1U) << "only the red block";
        drawInto();
        EXPECT_THAT(seen(120, 120), Looks(kGreen)) << way;
    }
}

/// Only the ink of a picture and what was drawn into a canvas since it was cleared are drawn; filtering
/// still blends their edges as if all were drawn.
TEST_F(Drawing, APictureOrCanvasInkedHereAndThereLooksTheSameHoweverItIsPlaced) {
    const auto canvas = add(std::make_shared<RenderTexture>(Size{400, 400}));
    canvas->clear();
    const auto speckled = [](int x, int y) { return (x * 3 + y) % 7 == 0 ? kWhite : Color{0, 200, 90, 255}; };
    // Islands of ink, far apart and of many widths, so that a picture is drawn in many pieces.
    for (const Vec2 place : {Vec2(45, 355), Vec2(200, 200), Vec2(230, 140), Vec2(330, 60), Vec2(120, 60)})
        canvas->render(*spriteOf(painted(30 + static_cast<int>(place.x) / 4, 30, speckled), place));
    Bitmap pixels = director.renderer().readPixels(*canvas->getTexture());
    const std::shared_ptr<Node> picture = add(spriteOf(pixels));
    // Guards the premise: with three pieces or fewer, the comparison below would say little about
    // drawing in pieces. It has to come before the gaps are filled in.
    ASSERT_GT(Texture(pixels).inkedTiles().size(), 3U);
    // Nearly invisible ink everywhere else makes all of it drawn.
    for (Color& pixel : std::span(pixels.data(), pixels.pixels().size()))
        if (pixel.a == 0) pixel = {1, 1, 1, 1};
    const std::shared_ptr<Node> whole = add(spriteOf(pixels));
    ASSERT_EQ(Texture(pixels).inkedTiles().size(), 1U);

    const struct {
        float scale;
        float degrees;
    } placings[] = {{1, 0}, {2.5F, 12}, {0.45F, 33}, {0.12F, -80}};
    // The placings cover a plain copy, an enlargement, and two reductions, three of them turned,
    // so that pieces are joined under each kind of filtering.
    for (const auto& [scale, degrees] : placings) {
        std::vector<Bitmap> shots;
        // The order matters: the uncut picture comes first, so shots[0] is the reference and shots
        // 1 and 2 are the picture and the canvas drawn in pieces.
        for (const std::shared_ptr<Node>& shown : {whole, picture, std::shared_ptr<Node>(canvas)}) {
            // Just one of the three is visible at a time, as they all end up in the middle of the
            // screen and would cover each other.
            for (const auto& node : {whole, picture, std::shared_ptr<Node>(canvas)})
                node->setVisible(node == shown);
            shown->setPosition({320, 480});
            shown->setScale(scale);
            shown->setRotation(degrees);
            shots.push_back(player.shot());
        }
        // The software driver's fast path interpolates texture positions a little more coarsely.
        for (const size_t cut : {1, 2}) {
            EXPECT_LE(largestDifference(shots[cut], shots[0]), 3)
                << scale << (cut == 1 ? " picture" : " canvas") << " (rounding of the corners only)";
        }
    }
}

TEST_F(Drawing, WhatLiesOffTheScreenOrIsWhollyTransparentCostsNoDrawCall) {
    const auto image = saved("flag.png", flag());
    // Twenty pixels wide and centred on x = -30, it ends at x = -20, left of the screen. The next
    // sprite lies above the 960 rows and has a texture of its own, so it could not hide in
    // another's batch.
    add(Sprite::create(image))->setPosition({-30, 480});
    add(Sprite::create(saved("other.png", painted(8, 8, [](int, int) { return kGreen; }))))
        ->setPosition({320, 2000});
    const auto concealed = add(Sprite::create(image));
    concealed->setPosition({320, 480});
    concealed->setOpacity(0);
    Renderer& renderer = director.renderer();
    const size_t before = renderer.counts().drawCalls;
    player.draw();
    EXPECT_EQ(renderer.counts().drawCalls, before);

    // The first sprite added now spans x = -15 to 5. This and the opacity of 1 below are the near
    // misses: leaving out sprites too eagerly would lose them.
    scene().getChildren().front()->setPosition({-5, 480});
    EXPECT_EQ(seen(2, 485), kRed) << "a sprite half on the screen";
    concealed->setOpacity(1);
    EXPECT_NE(seen(320, 480), kBlack) << "a sprite all but transparent";
}

TEST_F(Drawing, ARenderTextureSavesAsPngWithAlphaAndAsJpeg) {
    RenderTexture canvas({40, 40});
    // Only the upper half is inked, so the sample at y = 35 would come out clear if rows were
    // stored or read upside down. Half of full red is 128 once premultiplied.
    canvas.render(*block({255, 0, 0, 128}, {0, 20, 40, 20}));
    // The folder "new" has not been made by the test, so saving has to create it. The last save
    // below must fail, because there a plain file stands where a folder is needed.
    ASSERT_TRUE(canvas.saveToFile(folder / "new/a.png"));
    ASSERT_TRUE(canvas.saveToFile(folder / "a.jpg"));

    const Bitmap png = Bitmap::decode(folder.read("new/a.png")).value();
    EXPECT_EQ(png.pixels(), canvas.readPixels().pixels());
    EXPECT_THAT(pixel(png, 5, 35), Looks(Color{128, 0, 0, 128}));
    EXPECT_TRUE(folder.read("a.jpg").starts_with("\xFF\xD8"));
    // JPEG has no alpha, so the translucent red comes back as it looks over black: (128, 0, 0) and
    // opaque.
    EXPECT_THAT(pixel(Bitmap::decode(folder.read("a.jpg")).value(), 5, 35), Looks(Color{128, 0, 0}));
    EXPECT_FALSE(canvas.saveToFile(folder / "a.jpg/inside-a-file.png"));

    RenderTexture coarse({4, 4}, PixelFormat::Rgb565);
    coarse.render(*block(kGreen, {0, 0, 4, 4}));
    // Exact equality is fair here, since a channel that is full or empty survives the rounding to
    // 5 or 6 bits.
    EXPECT_EQ(coarse.readPixels().at(1, 1), kGreen);
}

TEST_F(Drawing, AStencilClipsByThresholdAndInversionAlsoInsideARenderTexture) {
    // Along x: opaque, faint, transparent, and beyond the stencil.
    const Bitmap steps = painted(30, 10, [](int x, int) {
        return Color{0, 0, 0, static_cast<uint8_t>(x < 10 ? 255 : x < 20 ? 60 : 0)};
    });
    // A threshold of 1 lets through the whole area of the stencil, even its clear part; 0 needs
    // some alpha; 0.5 stops the faint part, as 60 / 255 is about 0.24. Inversion swaps shown and
    // hidden, so the strip beyond the stencil shows too.
    const struct {
        float threshold;
        bool inverted;
        std::string shown;
    } cases[] = {{1, false, "###."},
                 {0, false, "##.."},
                 {0.5F, false, "#..."},
                 {1, true, "...#"},
                 {0.5F, true, ".###"}};
    for (const auto& [threshold, inverted, shown] : cases) {
        const auto clip = add(std::make_shared<ClippingNode>(spriteOf(steps, {15, 5})));
        clip->setAlphaThreshold(threshold);
        clip->setInverted(inverted);
        clip->addChild(block(kRed, {0, 0, 40, 10}));
        RenderTexture canvas({40, 10});
        canvas.render(*clip);
        // The same node is drawn on the screen and into a canvas, as a clip has to work in both.
        // Clear and black pixels both count as '.', so the two backgrounds read alike.
        for (const Bitmap& frame : {player.shot(), canvas.readPixels()}) {
            std::string found;
            for (const int x : {5, 15, 25, 35}) found += pixel(frame, x, 5) == kRed ? '#' : '.';
            EXPECT_EQ(found, shown) << threshold << " " << inverted;
        }
        // Left on the stage, this case's red would show in the frames of the cases after it.
        clip->removeFromParent();
    }
}

TEST_F(Drawing, NestedClipsLeaveTheirSiblingsAlone) {
    const auto outer = add(std::make_shared<ClippingNode>(block(kWhite, {0, 0, 40, 40})));
    // The green stencil spans x = 30 to 50, beyond the outer one, so only 30 to 40 may show: a
    // nested clip narrows the one around it.
    for (const auto& [color, x] : {std::pair(kRed, 0.0F), std::pair(kGreen, 30.0F)}) {
        const auto inner = std::make_shared<ClippingNode>(block(kWhite, {x, 0, 20, 100}));
        inner->addChild(std::make_shared<ColorLayer>(color));
        outer->addChild(inner);
    }
    // Added after the nested clips and bounded by the outer one alone. It would be lost at (10,
    // 35), or spill past 40, if an inner clip did not put the outer one back when it ended.
    outer->addChild(block(kBlue, {0, 30, 100, 100}));
    EXPECT_EQ(seen(10, 10), kRed);
    EXPECT_EQ(seen(25, 10), kBlack);
    EXPECT_EQ(seen(35, 10), kGreen);
    EXPECT_EQ(seen(10, 35), kBlue);
    EXPECT_EQ(inkOf(player.shot()), (Rect{0, 0, 40, 40}));
}

TEST_F(Drawing, AScrollViewClipsAndGlidesBeyondItsEnds) {
    const auto view = add(std::make_shared<ScrollView>(Size{100, 50}, block(kRed, {0, 0, 300, 80})));
    view->setPosition({200, 100});
    EXPECT_EQ(inkOf(player.shot()), (Rect{200, 100, 100, 50}));

    view->setContentOffsetInDuration({40, 0}, 0.2);
    player.wait(0.1);
    EXPECT_THAT(view->getContentOffset().x, testing::AllOf(testing::Gt(0), testing::Lt(40)));
    player.wait(0.1);
    // The content now starts at 200 + 40 = 240 while the view still ends at 300, which leaves 60
    // columns in sight.
    EXPECT_EQ(inkOf(player.shot()), (Rect{240, 100, 60, 50}));

    view->setContentOffsetInDuration({0, 0}, 0.2);
    // Setting the offset outright has to stop the glide just begun; otherwise the second that
    // follows would carry the content back to 0. Unclipped, all of it shows from 200 - 50 = 150.
    view->setContentOffset({-50, 0});
    view->setClippingToBounds(false);
    player.wait(1);
    EXPECT_EQ(inkOf(player.shot()), (Rect{150, 100, 300, 80}));
}

TEST_F(Drawing, AProgressBarUncoversItsPictureFromItsMidpoint) {
    const auto bar = add(std::make_shared<ProgressBar>(spriteOf(flag())->getSpriteFrame()));
    bar->setPosition({10, 10});
    bar->runAction(actions::progressTo(0.5, 100));
    // A quarter of a second into half a second is 50 percent, so 10 of the 20 columns show, from
    // the left.
    player.wait(0.25);
    EXPECT_EQ(inkOf(player.shot()), (Rect{0, 0, 10, 20}));

    // The same 50 percent now cuts rows instead of columns and keeps the upper ones. Row 11 is red
    // in the flag; a squeezed picture would show blue there.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({0, 1});
    EXPECT_EQ(inkOf(player.shot()), (Rect{0, 10, 20, 10}));
    EXPECT_EQ(seen(5, 11), kRed) << "cut off, not squeezed";
}

TEST_F(Drawing, NamedFramesAnimateASprite) {
    const auto sheet = folder.write(
        "sheet.plist", "<plist><dict><key>texture</key><string>" + saved("flag.png", flag()) + R"(</string>
        <key>frames</key><dict>
          <key>top</key><array><real>0</real><real>0</real><real>20</real><real>10</real></array>
          <key>bottom</key><array><real>0</real><real>10</real><real>20</real><real>10</real></array>
        </dict></dict></plist>)");
    TextureCache& textures = director.textures();
    ASSERT_TRUE(textures.addSpriteFrames(sheet));
    const auto sprite = add(Sprite::createWithSpriteFrameName("top"));
    sprite->runAction(actions::repeatForever(
        actions::animate({*textures.getSpriteFrame("top"), *textures.getSpriteFrame("bottom")}, 0.5)));
    // Each wait lasts as long as one frame, so the first look already finds the second frame,
    // blue. The third finds blue again only if the animation repeats.
    for (const Color expected : {kBlue, kRed, kBlue}) {
        player.wait(0.5);
        EXPECT_EQ(seen(2, 2), expected);
    }
    EXPECT_EQ(Sprite::createWithSpriteFrameName("side"), nullptr);
}

TEST_F(Drawing, ALabelWrapsAndAlignsInsideItsBox) {
    const auto inkWith = [&](const std::string& text, TextAlignment across, VerticalAlignment down) {
        // Takes away the label of the previous call, whose ink would otherwise widen the box.
        scene().removeAllChildren();
        // Centred on (300, 339), the 200 by 78 box spans x from 200 to 400 and y from 300 to 378.
        // The expected edges lie a few pixels inside it, with room for the font's own margins.
        add(std::make_shared<Label>(text, TextStyle{"Helvetica", 26, Size{200, 78}, across, down}))
            ->setPosition({300, 339});
        return inkOf(player.shot());
    };
    const Rect topLeft = inkWith("Hé", TextAlignment::Left, VerticalAlignment::Top);
    EXPECT_NEAR(topLeft.x, 202, 3);
    EXPECT_NEAR(topLeft.high().y, 372, 6);
    EXPECT_NEAR(topLeft.width, 31, 4) << "two letters, not three bytes";

    const Rect bottomRight = inkWith("Hé", TextAlignment::Right, VerticalAlignment::Bottom);
    EXPECT_NEAR(bottomRight.high().x, 398, 3);
    EXPECT_NEAR(bottomRight.y, 306, 6);
    EXPECT_NEAR(inkWith("Hé", TextAlignment::Centre, VerticalAlignment::Centre).centre().x, 300, 2);

    const Rect flood =
        inkWith(std::string(100'000, 'w') + "\xFF", TextAlignment::Left, VerticalAlignment::Top);
    EXPECT_EQ(intersection(flood, {200, 300, 200, 78}), flood);
    EXPECT_GT(flood.height, 40) << "a second line";
    EXPECT_TRUE(inkWith("", TextAlignment::Left, VerticalAlignment::Top).isEmpty());
}

TEST_F(Drawing, EmptyingTheCacheNeverBreaksALiveSprite) {
    TextureCache& textures = director.textures();
    const auto image = saved("flag.png", flag());
    const auto sprite = add(Sprite::create(image));
    const size_t withOne = Texture::liveBytes();
    // The returned texture is not kept, so the cache alone holds it. Four bytes for each of 20 by
    // 20 pixels make 1600.
    textures.addImage(saved("unused.png", flag()));
    EXPECT_EQ(Texture::liveBytes(), withOne + 20 * 20 * 4);

    textures.removeUnusedTextures();
    EXPECT_EQ(Texture::liveBytes(), withOne);
    EXPECT_EQ(textures.addImage(image), sprite->getTexture());
    textures.removeAllTextures();
    // The sprite still holds its old texture, so a reloaded one cannot have the same address: the
    // two differ just when the cache has really let go.
    EXPECT_NE(textures.addImage(image), sprite->getTexture());
    EXPECT_EQ(seen(5, 5), kRed);
}

TEST_F(Drawing, ABadImageIsNamedInTheLogOnceAndPlayGoesOn) {
    saved("whole.png", flag());
    // Fifty bytes keep the PNG's signature and header but cut off what follows, so the size can be
    // read and the picture cannot.
    const std::string cutShort = folder.write("cut.png", folder.read("whole.png").substr(0, 50));
    const std::string huge = saved("huge.png", Bitmap(kLongestSide + 1, 1));
    for (const std::string& path : {std::string("no/such.png"), cutShort, huge,
                                    folder.write("empty.png", "").string(), folder.path().string()}) {
        const std::string log = logOf([&] {
            EXPECT_EQ(add(Sprite::create(path)), nullptr);
            // The second attempt at the same path has to fail without another word in the log.
            add(Sprite::create(path));
        });
        EXPECT_THAT(log, HasSubstr(path));
        // The first and last places of the path agree only when it is there once. The check before
        // this one rules out that both searches found nothing.
        EXPECT_EQ(log.find(path), log.rfind(path)) << log;
        EXPECT_TRUE(director.files().missing().contains(path));
    }
}

TEST_F(Drawing, APictureDamagedInsideIsDecodedAsideShowsNothingAndIsNamedWhenItFails) {
    std::string damaged = folder.read(saved("whole.png", flag()));
    // Inverts the middle and leaves the first 45 and last 20 bytes alone, so the header still
    // gives the size and the file still ends as a PNG should.
    for (size_t i = 45; i < damaged.size() - 20; ++i) damaged[i] = static_cast<char>(~damaged[i]);
    const std::string path = folder.write("damaged.png", damaged);
    std::shared_ptr<Sprite> sprite;
    const std::string log = logOf([&] {
        sprite = add(Sprite::create(path));
        ASSERT_NE(sprite, nullptr) << "it looks whole, so its decoding is left to a worker";
        EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
        sprite->setPosition({100, 100});
        // Taking the frame inside the captured stretch matters: the sprite was created without
        // complaint, so the failure comes to light only later and has to be in this log.
        EXPECT_EQ(seen(100, 105), kBlack);
    });
    EXPECT_EQ(log.find(path), log.rfind(path)) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;
    EXPECT_TRUE(director.files().missing().contains(path));
}

TEST(SearchPaths, AreTriedInOrderBeforeTheRoot) {
    const TempFolder root;
    // Each file holds its own path, so what is read tells which folder it came from: x is in both
    // search paths, y in the second and the root, z in the root alone.
    for (const char* name : {"a/x", "b/x", "b/y", "y", "z"}) root.write(name, name);
    FileUtils files(root.path(), root / "data");
    files.addSearchPath("a");
    files.addSearchPath("b");
    EXPECT_EQ(files.read("x"), "a/x");
    EXPECT_EQ(files.read("y"), "b/y");
    EXPECT_EQ(files.read("z"), "z");
    EXPECT_EQ(files.getWritablePath(), root.path().string() + "/data/");
}

}  // namespace
