/*
 * Tests painting on a touch canvas and clipping children to a frame, by playing touches on a
 * running game and reading pixels back. Pad puts one LayerDraw on the screen; its tests send
 * touches, then look at m_canvas through paintedColumns or readPixels. The frame tests hang blocks
 * in a LayerFrame and probe single screen points with seen. GoogleTest builds a new fixture for
 * each test, so paint and brush settings do not carry over.
 */
#include <fstream>
#include "extras/drawing/LayerDraw.h"
#include "extras/drawing/LayerFrame.h"

#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using extras::LayerDraw;
using extras::LayerFrame;

/// A pad over the bottom-left of the screen, so that its canvas points are screen points.
struct Pad : InGame {
    Pad() {
        pad->setBrush(plain(1, 1, engine::kWhite));
        // Half of 64 by 32 is (32, 16), so the pad's lower-left corner lands on (0, 0).
        add(pad, Size(64, 32).centre());
    }

    /// The columns of row y that something was drawn into.
    std::vector<int> paintedColumns(int y) const {
        const engine::Bitmap canvas = pad->m_canvas->readPixels();
        std::vector<int> columns;
        for (int x = 0; x < canvas.width(); ++x)
            if (pixel(canvas, x, y).a > 0) columns.push_back(x);
        return columns;
    }

    std::shared_ptr<LayerDraw> pad = LayerDraw::create({64, 32});
};

// Stamps run a unit apart from the new point back towards the old, and stop short of it.
TEST_F(Pad, StampsEachWholeUnitOfAMoveButNotWhereItBegan) {
    struct Move {
        float from;
        float to;
        std::vector<int> columns;
    };
    // Going back from 13.5 by whole units gives 12.5, hence columns 13 and 12. The second move
    // gives 43.5, 42.5 and 41.5, and stops before 40.5.
    for (const Move& move : {Move{10.8F, 13.5F, {12, 13}}, Move{40.5F, 43.5F, {41, 42, 43}}}) {
        down({move.from, 20.5F});
        this->move({move.to, 20.5F});
        up({move.to, 20.5F});
        SCOPED_TRACE(move.to);
        // The canvas is not wiped between moves, so the second round still holds the columns of
        // the first and could not be compared with an exact list.
        const auto columns = paintedColumns(20);
        for (const int column : move.columns) EXPECT_THAT(columns, testing::Contains(column));
        EXPECT_THAT(columns, testing::Not(testing::Contains(static_cast<int>(move.from))));
    }
    EXPECT_TRUE(pad->isPainted());
}

TEST_F(Pad, ATapOrSmallMovesPaintNothing) {
    tap({20, 20});
    down({30, 10});
    // Each step is 0.6, less than a unit, and paints nothing although the finger travels 2.4 in
    // all: short moves do not add up to a stamp.
    for (const float x : {30.6F, 31.2F, 31.8F, 32.4F}) move({x, 10});
    up({32.4F, 10});
    EXPECT_FALSE(pad->isPainted());
    EXPECT_THAT(paintedColumns(10), IsEmpty());
}

TEST_F(Pad, TheEraserPunchesHolesAndClearingCountsAsPainting) {
    pad->clearCanvas();
    EXPECT_TRUE(pad->isPainted());
    pad->m_canvas->clear(kRed);
    pad->setEraser(plain(1, 1, engine::kWhite));
    EXPECT_TRUE(pad->m_beErase);
    drag(0.2, {{5.5F, 5.5F}, {20.5F, 5.5F}});
    const engine::Bitmap canvas = pad->m_canvas->readPixels();
    EXPECT_EQ(pixel(canvas, 12, 5).a, 0);
    EXPECT_THAT(pixel(canvas, 12, 9), Looks(kRed));

    pad->setBrushColor({0, 0, 255});
    EXPECT_FALSE(pad->m_beErase);
}

TEST_F(Pad, SavesItsCanvasWithAlphaInTheWritableFolder) {
    pad->setBrush(plain(4, 4, engine::kWhite));
    drag(0.3, {{5, 16}, {60, 16}});
    std::string log = logOf([&] { pad->saveToImage("pad.png"); });
    EXPECT_THAT(log, HasSubstr("==========save pad.png Succeed!=========="));
    std::ifstream file(director.files().getWritablePath() + "pad.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto saved = engine::Bitmap::decode(bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 64);
    EXPECT_GT(pixel(*saved, 30, 16).a, 200);
    EXPECT_EQ(pixel(*saved, 30, 2).a, 0);

    // A plain file with the folder's name makes blocked/pad.png impossible to create, which forces
    // the failing branch.
    std::ofstream(director.files().getWritablePath() + "blocked") << "a file, not a folder";
    log = logOf([&] { pad->saveToImage("blocked/pad.png"); });
    EXPECT_THAT(log, HasSubstr("==========save blocked/pad.png Fail!=========="));
}

TEST_F(Pad, ABenchToolDrawsWithItsTipAndErasesOnlyWhileHeld) {
    // Takes the pad off the touch responders, so that what reaches the canvas comes through the
    // tool.
    root().removeAllTouchResponders();
    auto tool = ToolLayer::create(plain(8, 8), {.toolPointLocal = Vec2(4, 4)});
    add(tool, {50, 28}, 5);
    pad->configBenchTool(*tool, true);
    // The brush is set last and leaves m_beErase false, so the hole found below must come from the
    // mode that the held tool switches on.
    pad->setEraser(plain(4, 4, engine::kWhite));
    pad->setBrush(plain(4, 4, engine::kWhite));
    EXPECT_FALSE(pad->m_beErase);
    pad->m_canvas->clear(kRed);
    drag(0.3, {{50, 28}, {50, 12}, {10, 12}});
    EXPECT_FALSE(pad->m_beErase);
    EXPECT_TRUE(pad->isPainted());
    EXPECT_EQ(pixel(pad->m_canvas->readPixels(), 30, 12).a, 0) << "the tip erased its way along";
}

using Frame = InGame;

TEST_F(Frame, ShowsItsContentOnlyWithinItsRectangle) {
    auto frame = LayerFrame::create({100, 80});
    frame->setPosition({150, 140});
    root().addChild(frame);
    // The frame covers x 100 to 200 and y 100 to 180. The block starts outside it and ends at (70,
    // 50) inside, which is (170, 150) on the screen, so (175, 140) is black.
    frame->m_container->addChild(block(kRed, {-50, -50, 120, 100}));
    frame->m_container->addChild(block(kGreen, {300, 300, 50, 50}));
    EXPECT_THAT(seen(110, 110), Looks(kRed));
    EXPECT_THAT(seen(160, 140), Looks(kRed));
    EXPECT_THAT(seen(175, 140), Looks(engine::kBlack));
    EXPECT_THAT(seen(110, 185), Looks(engine::kBlack));
}

TEST_F(Frame, TakesItsStencilsSizeAndHonoursItsThresholdAndInversion) {
    const std::string stencil = folder / "stencil.png";
    painted(40, 40, [](int x, int y) {
        return x < 20 && y < 20 ? engine::kTransparent : engine::kWhite;
    }).save(stencil);
    auto frame = LayerFrame::create({}, stencil);
    EXPECT_EQ(frame->getContentSize(), Size(40, 40));
    frame->setPosition({100, 100});
    root().addChild(frame);
    frame->m_container->addChild(block(kRed, {0, 0, 40, 40}));

    // Until a threshold is set, the stencil's transparent quarter shows the content too.
    EXPECT_THAT(seen(85, 85), Looks(kRed));
    frame->setAlphaThreshold(0.5F);
    EXPECT_THAT(seen(85, 85), Looks(engine::kBlack));
    EXPECT_THAT(seen(115, 115), Looks(kRed));
    frame->setInverted(true);
    EXPECT_THAT(seen(115, 115), Looks(engine::kBlack));
    EXPECT_THAT(seen(85, 85), Looks(kRed));
}

}  // namespace
