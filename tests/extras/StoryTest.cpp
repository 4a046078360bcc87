/*
 * Follows a story from its start to its callback, first on the bare board and then through a scene
 * that plays it on its own layer. The board slides its content in and out and reports both moves
 * through callbacks. The scene shows the board only if the configuration allows stories and a
 * parent layer exists; otherwise it calls back straight away.
 */
#include "base/config/GameConfig.h"
#include "extras/story/StoryBoard.h"
#include "extras/story/StoryScene.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using extras::story::StoryBoard;
using extras::story::StoryScene;

using Board = InGame;

TEST_F(Board, SlidesInWithItsCallbackFirstAndHidesOnlyOnce) {
    auto board = StoryBoard::create();
    root().addChild(board);
    Words calls;
    // The text records whether the board was visible during the call. The expected plain "show"
    // means that the callback runs before the board appears.
    board->setShowCallBack([&] { calls.push_back(board->isVisible() ? "show, visible" : "show"); });
    board->setHideCallBack([&] { calls.emplace_back("hide"); });
    board->show();
    EXPECT_TRUE(board->isVisible());
    EXPECT_GT(board->contentLayer->getPosition().x, G::canvasSize().width);
    wait(1.6);
    EXPECT_NEAR(board->contentLayer->getPosition().x, 0, 0.01);

    board->hide();
    board->hide();
    wait(1.6);
    EXPECT_FALSE(board->isVisible());
    EXPECT_THAT(calls, ElementsAre("show", "hide"));
}

TEST_F(Board, TheSampleHidesByItselfOrByItsButton) {
    const std::string log = logOf([&] {
        root().addResponder(StoryBoard::test(), 10, 10);
        wait(6.7);
    });
    EXPECT_THAT(log, HasSubstr("show\n"));
    EXPECT_THAT(log, HasSubstr("hide\n"));
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

/// A level that tells its story on its own root layer.
struct Level : StoryScene {
    explicit Level(int level) : StoryScene(level) { addChild(root); }
    // Switching withParent off gives the null parent that the story has to cope with.
    std::shared_ptr<Layer> getStoryParentLayer() const override { return withParent ? root : nullptr; }

    const std::shared_ptr<Layer> root = Layer::create();
    bool withParent = true;
};

TEST_F(Board, AStoryNeedsItsSwitchAndAParentElseTheCallbackRunsAtOnce) {
    auto level = std::make_shared<Level>(2);
    EXPECT_EQ(level->getStoryImage(), "Sketch/level2.png");
    EXPECT_EQ(level->getStoryVoiceOver(), "sfx/story/3.mp3");
    director.replaceScene(level);
    wait(0.1);

    int calls = 0;
    // The comma expression counts the call and then returns true, as the callback needs a result.
    const auto count = [&] { return ++calls, true; };
    ASSERT_TRUE(config_game().DebugNoStory);
    // True means that no story was started and the callback has already run; the playing story
    // below returns false and calls back only at its end.
    EXPECT_TRUE(level->playStory(count));
    config_game().DebugNoStory = false;
    level->withParent = false;
    EXPECT_TRUE(level->playStory(count));
    EXPECT_EQ(calls, 2);

    level->withParent = true;
    EXPECT_FALSE(level->playStory(count));
    EXPECT_TRUE(showing(*level->root, "Sketch/level2.png"));
    wait(1.05);
    EXPECT_THAT(heard(), testing::Contains("sfx/story/3.mp3"));
    wait(5.2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(showing(*level->root, "Sketch/level2.png"));
    EXPECT_THAT(director.files().missing(), IsEmpty());
}

}  // namespace
