/*
 * Feeds text commands to the driver and compares its JSON answers with what the game did. Recorded
 * starts a game whose scene writes down the touches that reach it, so a test can see both sides of
 * a command. Commands run one after another and take game time, which some of the expected values
 * count in steps of 1/60 s.
 */
#include "drive/Driver.h"

#include "host/Utils.h"
#include "host/paint/EnhancedRenderTexture.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using drive::Json;
using Touch = std::pair<TouchPhase, Vec2>;

struct Recorded : Stage {
    explicit Recorded(uint32_t seed = 1)
        : Stage({.device = host::Device::IPhone5, .adverts = host::Adverts::House, .seed = seed}) {
        scene().setTouchHandler([this](TouchPhase phase, Vec2 point) {
            touches.emplace_back(phase, point);
            return true;
        });
    }

    std::vector<Touch> touches;
    drive::Driver driver{host};
};

struct Driving : testing::Test, Recorded {};

TEST_F(Driving, EachCommandGetsOneLineAndABadOneDoesNothing) {
    // The comment and the empty line get no answer, which leaves 11 of the 13 lines: wait 1
    // succeeds, the nine after it fail and state comes last. The byte FF is not valid UTF-8, yet
    // the answer to it must still parse as JSON. A time of 1 shows that no failed command let the
    // clock run.
    std::istringstream script(
        "# a comment\n\nwait 1\ntap 5\ntap 5 5 5\nwait -1\nwait nan\ndrag 1 2 3\nanswer 1\nframes "
        "0\nfly\xFF\nshot /proc/x.png\nstate");
    std::stringstream answers;
    driver.run(script, answers);

    std::vector<Json> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 11U);
    EXPECT_EQ(lines.front(), Json::object());
    for (size_t i = 1; i < 10; ++i) EXPECT_TRUE(lines[i].contains("error")) << i;
    EXPECT_EQ(lines.back()["time"], 1);
    EXPECT_TRUE(touches.empty());
}

TEST_F(Driving, ADragMovesOnceAStepAtAnEvenPace) {
    // 0.0667 s is four steps, and the path is 30 + 10 = 40 long, so a step covers 10. The pace is
    // even over the whole path: three moves fall on the first leg and one on the second.
    driver.execute("drag 0.0667 0 0 30 0 30 10");
    EXPECT_EQ(touches, (std::vector<Touch>{{TouchPhase::Began, {0, 0}},
                                           {TouchPhase::Moved, {10, 0}},
                                           {TouchPhase::Moved, {20, 0}},
                                           {TouchPhase::Moved, {30, 0}},
                                           {TouchPhase::Moved, {30, 10}},
                                           {TouchPhase::Ended, {30, 10}}}));
    for (const char* command : {"tap 1 1", "down 7 8", "move 9 9", "cancel"}) driver.execute(command);
    EXPECT_EQ(touches.back(), Touch(TouchPhase::Cancelled, {9, 9}));
    // Each wait is shorter than a step of 1/60 s. A hundred of them must still add up to 1 s, so
    // the remainders have to be carried over.
    for (int i = 0; i < 100; ++i) driver.execute("wait 0.01");
    EXPECT_NEAR(driver.execute("state")["time"], 1 + 7 / 60.0, 0.001);
}

TEST_F(Driving, StateTellsWhatThePlayerSeesAndHears) {
    const std::string click = "sfx/common/1 - button click.mp3";
    std::string answered;
    director.audio().playEffect(click);
    Sprite::create("absent.png");
    host::Utils::sharedUtils().startAlertView("Reset", "Sure?", "Yes", "Cancel",
                                              [&](std::string_view event) { answered = event; });
    host.adverts().showBannerAd();
    host.adverts().showVantro();
    driver.execute("wait 0.1");

    Json state = driver.execute("state");
    EXPECT_EQ(state["scene"], "scene_test");
    EXPECT_EQ(state["dialog"],
              Json::parse(R"({"title": "Reset", "message": "Sure?", "buttons": ["Yes", "Cancel"]})"));
    EXPECT_EQ(state["advert"], "news");
    EXPECT_EQ(state["banner"], true);
    EXPECT_EQ(state["effects"], Json::array({click}));
    EXPECT_EQ(state["missing"], Json::array({"absent.png"}));

    // Buttons count from 1 and there are two, so 3 is an error and leaves the dialog open for the
    // next answer. The second answer 1 finds the dialog gone and closes the advert.
    EXPECT_TRUE(driver.execute("answer 3").contains("error"));
    driver.execute("answer 1");
    EXPECT_EQ(answered, "alertViewYes");
    driver.execute("answer 1");
    state = driver.execute("state");
    EXPECT_TRUE(state["dialog"].is_null() && state["advert"].is_null() && state["effects"].empty());
}

TEST_F(Driving, TreeAndShotShowTheRunningScene) {
    const auto holder = std::make_shared<Node>();
    holder->setPosition({100, 100});
    holder->setScale(2);
    scene().addChild(holder, 3, 42);
    const auto surface = std::make_shared<host::EnhancedRenderTexture>(Size{20, 20});
    // The red strip fills 5 of the 20 columns, which leaves 0.75 of the surface transparent.
    surface->render(*block(kRed, {0, 0, 5, 20}));
    holder->addChild(surface);
    // With z order -1 the sprite comes first among the children, although it is added last.
    holder->addChild(Sprite::create("indicator/p1.png"), -1);

    Json branch = driver.execute("tree")["children"][0];
    EXPECT_EQ(branch["tag"], 42);
    EXPECT_EQ(branch["transparent"], 0.75);
    EXPECT_EQ(branch["children"][0]["image"], "indicator/p1.png");
    EXPECT_EQ(branch["children"][1]["class"], "EnhancedRenderTexture");
    // The 20 by 20 surface is doubled by its parent and centred on (100, 100), so its box in the
    // world starts at 80 and is 40 wide.
    EXPECT_EQ(branch["children"][1]["box"], Json::array({80, 80, 40, 40}));

    // Compared again at the end: neither the shot nor the extra frames may leave texture memory
    // behind.
    const Json bytes = driver.execute("state")["textureBytes"];
    driver.execute("shot " + (folder / "a shot.png").string());
    const Bitmap shot = Bitmap::decode(folder.read("a shot.png")).value();
    EXPECT_EQ(shot.height(), 1136);
    EXPECT_EQ(pixel(shot, 84, 100), kRed);
    EXPECT_EQ(driver.execute("frames 3")["drawCalls"], 2);
    EXPECT_EQ(driver.execute("state")["textureBytes"], bytes);
}

TEST(Monkey, FollowsItsSeedAimsAtSmallThingsAndNeverAgreesToQuit) {
    const Rect button{500, 900, 40, 40};
    const auto touchesWith = [&](uint32_t seed) {
        Recorded game(seed);
        game.add(block(kRed, button));
        // Gives the monkey a way to open the quit dialog; the expectation inside fails the test if
        // it ever picks Yes.
        game.scene().setBackKeyHandler([] {
            host::Utils::sharedUtils().startAlertView(
                "", "Quit?", "Yes", "Cancel",
                [](std::string_view event) { EXPECT_NE(event, "alertViewYes"); });
        });
        EXPECT_EQ(game.driver.execute("monkey 300")["scenes"], Json::array({"scene_test"}));
        // Returned by value, since the game and its list end with this call.
        return game.touches;
    };
    const std::vector<Touch> touches = touchesWith(1);
    EXPECT_EQ(touches, touchesWith(1));
    EXPECT_NE(touches, touchesWith(2));
    EXPECT_GT(
        std::ranges::count_if(
            touches,
            [&](Touch touch) { return touch.first == TouchPhase::Began && button.contains(touch.second); }),
        100);
}

}  // namespace
