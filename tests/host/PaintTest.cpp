/*
 * Tests painting with a brush and an eraser on a canvas texture, then the helpers that judge
 * pixels: the hit test, the centre finder and the dimming of buttons. The painting tests run once
 * for each way a brush can learn what lies underneath, and the same results are expected of both.
 * A stamp sets the brush's opacity and type, paints from a source sprite at a world point, and the
 * canvas is then read back to compare its pixels.
 */
#include "engine/render/Driver.h"
#include "host/Utils.h"
#include "host/paint/CountCenter.h"
#include "host/paint/EnhancedRenderTexture.h"
#include "host/paint/Scribble.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace host;
using namespace support;

/// Before the stage makes a texture: a driver hands a shader only pixels that are kept red first.
struct FirstTextures {
    explicit FirstTextures(Underneath underneath) {
        if (underneath == Underneath::Fetched) driver::keepRedFirst();
    }
};

/// A 200-point canvas whose space is the world's, and the game's own small dot; on a device whose driver
/// hands a shader the pixels it paints over, and on one where the brush reads a copy of them.
struct Painting : testing::WithParamInterface<Underneath>, FirstTextures, OnStage {
    // Bases are built in the order in which the struct lists them, so FirstTextures does its work
    // before OnStage starts. Changing that order would set the pixel layout too late.
    Painting() : FirstTextures(GetParam()) {
        canvas->setPosition({100, 100});
        if (GetParam() == Underneath::Copied) director.renderer().copyUnderneath();
    }
    void SetUp() override {
        // Checked here, not in the constructor, because the stage has to exist first. A device
        // that cannot do what the parameter asks skips the test and does not fail it.
        if (director.renderer().underneath() != GetParam())
            GTEST_SKIP() << "this driver cannot fetch, or this process made its first textures earlier";
    }

    void stamp(ScribbleBrushType type, double opacity, Sprite& source, Vec2 point, bool blending = false) {
        // A share from 0 to 1 becomes a byte, and the cast cuts the fraction off: 0.9 gives 229.5
        // and so 229, the alpha expected after a gentle erasing.
        painter.getBrush().setOpacity(static_cast<uint8_t>(255 * opacity));
        painter.setBrushType(type, blending);
        painter.paint(source, *canvas, point);
    }
    void paint(Sprite& source, Vec2 point) { stamp(eScribbleBrushTypeBrush, 1, source, point); }
    void erase(double keep, Vec2 point) { stamp(eScribbleBrushTypeEaser, keep, *red, point); }
    // Reads the whole canvas back for one pixel, so loops over many pixels take one readback and
    // keep it.
    Color at(int x, int y) { return pixel(canvas->readPixels(), x, y); }

    std::shared_ptr<EnhancedRenderTexture> canvas =
        add(std::make_shared<EnhancedRenderTexture>(Size{200, 200}));
    Scribble painter{Sprite::create("dot-small.png")};
    std::shared_ptr<Sprite> red = spriteOf(Bitmap(200, 200, kRed), {100, 100});
    std::shared_ptr<Sprite> blusher = spriteOf(Bitmap(200, 200, {255, 100, 140, 90}), {100, 100});
    const Color blush = Bitmap(1, 1, {255, 100, 140, 90}).at(0, 0);
};

TEST_P(Painting, ABrushCopiesTheSourceUnderItAndNothingElse) {
    const Bitmap picture = painted(200, 200, [](int x, int y) {
        return Color{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0};
    });
    // Taken before the stamps and compared before at() is called, as at() itself reads back.
    // Painting must not add to the count.
    const size_t readbacks = director.renderer().counts().readbacks;
    for (const Vec2 point : {Vec2(50, 150), Vec2(199, 0), Vec2(-500, 9000)}) paint(*spriteOf(picture), point);
    EXPECT_EQ(director.renderer().counts().readbacks, readbacks);

    EXPECT_EQ(at(60, 140), pixel(picture, 60, 140));
    EXPECT_EQ(at(195, 3), pixel(picture, 195, 3));
    EXPECT_EQ(at(50, 50), kTransparent);
    // This pixel is 27 away from the stamp's middle both ways, about 38 in a straight line, so it
    // lies outside a circle of radius 30.
    EXPECT_EQ(at(23, 177), kTransparent) << "the corner of the dot's square";
    // The first stamp covers a whole circle of radius 30, the one at the corner a quarter, and the
    // third lies off the canvas. That makes 1.25 circles, about 3533 of 40000 pixels, and leaves
    // about 0.91 transparent.
    EXPECT_NEAR(canvas->getPercentageTransparent(), 1 - 1.25 * 3.14 * 30 * 30 / (200 * 200), 0.01);
    EXPECT_EQ(canvas->getPercentageTransparent(0), 0);
}

TEST_P(Painting, StampsConvergeOnATranslucentSourceAndNeverPassIt) {
    // The point lies between pixels, so the dot's soft edge is sampled at fractions. Even after
    // 200 stamps no pixel may be more opaque than the source.
    for (int i = 0; i < 200; ++i) stamp(eScribbleBrushTypeBrush, 0.3, *blusher, {100.3F, 100.3F});
    EXPECT_THAT(at(100, 100), Looks(blush));
    EXPECT_THAT(canvas->readPixels().pixels(),
                testing::Each(testing::Field(&Color::a, testing::Le(blush.a))));
}

TEST_P(Painting, AnErasersOpacityIsTheShareItKeeps) {
    canvas->clear(kRed);
    erase(1, {40, 40});
    EXPECT_THAT(canvas->readPixels().pixels(), testing::Each(kRed));
    erase(0, {40, 40});
    EXPECT_EQ(at(40, 40), kTransparent);

    erase(0.9, {150, 150});
    EXPECT_NEAR(at(150, 150).a, 229, 1);
    // With the erasing before it this makes 46. Exact arithmetic would still leave about 2 of 255,
    // but the pixel must end wholly transparent, so rounding may not keep a faint rest.
    for (int i = 0; i < 45; ++i) erase(0.9, {150, 150});
    EXPECT_EQ(at(150, 150), kTransparent);
    EXPECT_EQ(at(40, 150), kRed);
}

TEST_P(Painting, ErasingFirstReplacesAColourAndLeavesNoRingOnItsOwn) {
    canvas->render(*blusher);
    const Bitmap before = canvas->readPixels();
    // Steps of 7.3 put the stamps at ever different fractions of a pixel. Taking away and putting
    // back the same colour must restore each pixel exactly, also at the dot's soft edge.
    for (float x = 30; x < 170; x += 7.3F) {
        erase(0, {x, x});
        paint(*blusher, {x, x});
    }
    EXPECT_TRUE(canvas->readPixels().pixels() == before.pixels());

    canvas->clear(kRed);
    erase(0, {100, 100});
    paint(*blusher, {100, 100});
    EXPECT_EQ(at(100, 100), blush);
}

TEST_P(Painting, PaintingAndThenGentlyErasingLeavesAnEvenCoat) {
    // The dots overlap widely, so a pixel is painted and erased many times. Each painting makes it
    // full again, so only the last erasing shows: about 229, not a share of a share.
    for (float x = 30; x < 170; x += 5) {
        paint(*red, {x, 100});
        erase(0.9, {x, 100});
    }
    const Bitmap coat = canvas->readPixels();
    for (int x = 30; x < 170; ++x) ASSERT_NEAR(pixel(coat, x, 100).a, 229, 4) << x;
}

TEST_P(Painting, ABlendedStrokeGoesNoFurtherThanItsOpacityFromTheSavedCanvas) {
    canvas->clear(kBlue);
    // Has to come before the strokes, as they blend with this copy and not with the canvas as it
    // changes. Ten strokes therefore give what one gives: 0.6 of red is 153, and 0.4 of blue is
    // 102.
    painter.saveCanvasTexture(*canvas);
    for (int i = 0; i < 10; ++i) stamp(eScribbleBrushTypeBrush, 0.6, *red, {100, 100}, true);
    EXPECT_THAT(at(100, 100), Looks(Color{153, 0, 102}));
}

TEST_P(Painting, PaintAppearsUnderThePointOnAScaledAndTurnedLayer) {
    const auto figure = add(std::make_shared<Node>());
    // The fixture has already added the canvas to the stage, so it must leave that parent before
    // it gets another. The fixture's own pointer keeps it alive meanwhile.
    canvas->removeFromParent();
    figure->addChild(canvas);
    figure->setPosition({300, 400});
    figure->setScale({-1.5F, 1.5F});
    figure->setRotation(30);
    const Vec2 point = canvas->convertToWorldSpace({40, 160});
    paint(*red, point);
    EXPECT_EQ(seen(static_cast<int>(point.x), static_cast<int>(point.y)), kRed);
    EXPECT_EQ(at(40, 160), kRed);
    // A dot of radius 30 covers about 0.07 of the canvas. If it grew with the layer's scale of 1.5
    // it would cover about 0.16, and this would fail.
    EXPECT_GT(canvas->getPercentageTransparent(), 0.9);
}

INSTANTIATE_TEST_SUITE_P(, Painting, testing::Values(Underneath::Fetched, Underneath::Copied),
                         [](const testing::TestParamInfo<Underneath>& device) {
                             return device.param == Underneath::Fetched ? "fetched" : "copied";
                         });

using Pixels = OnStage;

TEST_F(Pixels, TheHitTestJudgesWhatANodeAndItsDescendantsDraw) {
    add(std::make_shared<ColorLayer>(kWhite));
    const auto figure = add(std::make_shared<LayerNode>());
    figure->setPosition({70, -30});
    figure->setScale({-0.72F, 0.72F});
    const auto group = std::make_shared<Node>();
    const auto dress =
        spriteOf(painted(40, 40, [](int, int y) { return y < 20 ? kTransparent : kBlack; }), {200, 300});
    group->addChild(dress);
    figure->addChild(group);

    // Points are in the space of the node asked, so the figure's shift and mirroring do not
    // matter. The dress spans y 280 to 320 there, and its lower half is clear: 302 hits black and
    // 298 does not. The white layer behind is not part of the figure and does not count.
    EXPECT_FALSE(Utils::transparentHitTest(*figure, {200, 302}));
    EXPECT_TRUE(Utils::transparentHitTest(*figure, {200, 298}));
    EXPECT_TRUE(Utils::transparentHitTest(*figure, {230, 310}));
    // Asked directly, the dress uses its own space from 0 to 40, where y 35 lies in the black
    // half.
    EXPECT_FALSE(Utils::transparentHitTest(*dress, {5, 35}));
    group->setVisible(false);
    EXPECT_TRUE(Utils::transparentHitTest(*figure, {200, 302}));
}

TEST_F(Pixels, CountCenterFindsTheMiddleOfWhatIsVisible) {
    CountCenter counter;
    // The red covers columns 0 to 19 and rows 71 to 80, so its middle is at 10 and 76.
    counter.initWithSprite(
        *spriteOf(painted(101, 81, [](int x, int y) { return x < 20 && y >= 71 ? kRed : kTransparent; })));
    EXPECT_THAT(counter.getCenter(), IsAt(10, 76));
    // Nothing is visible in this picture, so the answer is the middle of the whole 30 by 10.
    counter.initWithSprite(*spriteOf(Bitmap(30, 10)));
    EXPECT_THAT(counter.getCenter(), IsAt(15, 5));
}

TEST_F(Pixels, DimmingDarkensAButtonsPictureAndGivesItsTintBack) {
    const auto button = add(std::make_shared<Node>());
    button->addChild(block(kWhite, {0, 0, 10, 10}));
    button->setColor({200, 100, 0});
    Utils::sharedUtils().setColorDim(*button, true);
    // Dimming takes each part of the tint to 0.7 of its value: 200 becomes 140 and 100 becomes 70.
    // The white child shows the tint of its parent.
    EXPECT_THAT(seen(5, 5), Looks(Color{140, 70, 0}));
    Utils::sharedUtils().setColorDim(*button, false);
    EXPECT_THAT(seen(5, 5), Looks(Color{200, 100, 0}));
}

}  // namespace
