/*
 * Checks the base library's small parts: how a device and its canvas are classified, how a popup
 * holds touches, how CSV tables are split and answer per device, and a handful of helpers for
 * numbers, dates, handlers and layout. The pure functions are called directly; the rest need a
 * running game, which a test either builds as Playing or gets from the InGame fixture.
 */
#include "base/Globals.h"
#include "base/config/GameConfig.h"
#include "base/lib/Handler.h"
#include "base/lib/LayoutData.h"
#include "base/lib/Math.h"
#include "base/lib/Number.h"
#include "base/lib/Time.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using engine::Platform;
using Record = ConfigCSV::Record;

TEST(Environment, TellsTheDeviceClassFromPlatformAndFrame) {
    const struct {
        Platform platform;
        Size frame;
        int expected;
    } cases[] = {
        {Platform::IPhone, {640, 960}, 4},     {Platform::IPhone, {640, 1136}, 5},
        {Platform::IPhone, {1136, 640}, 5},    {Platform::IPad, {768, 1024}, 10},
        {Platform::Android, {1536, 2048}, 5},  {Platform::Desktop, {768, 1024}, 4},
        {Platform::Desktop, {1536, 2048}, 10}, {Platform::Desktop, {2048, 1536}, 10},
        {Platform::Desktop, {640, 1136}, 5},   {Platform::Desktop, {720, 1136}, 4},
    };
    // choose returns one of its three arguments, so the expected number names the class.
    // Orientation doesn't matter, but the platform does: a 1536 × 2048 frame is the second class
    // on Android and the third on the desktop.
    for (const auto& [platform, frame, expected] : cases) {
        EXPECT_EQ(DeviceClass(platform, frame).choose(4, 5, 10), expected)
            << frame.width << " x " << frame.height;
    }
    EXPECT_EQ(Environment::assetSearchPath(false, true), "iPhone");
    EXPECT_EQ(Environment::assetSearchPath(true, true), "assets/assets/iPhone");
}

TEST(Environment, TheCanvasIsABandOfTheDesignHeight) {
    // The view is 1000 high and the design 960, so the spare 40 is split and the canvas starts at
    // 20. The scale is 640 view units over 1280 pixels, or 0.5.
    const base::Canvas tall({640, 960}, {640, 1000}, {1280, 2000});
    EXPECT_THAT(tall.origin, IsAt(0, 20));
    EXPECT_EQ(tall.size, (Size{640, 960}));
    EXPECT_EQ(tall.scaleFactor, 0.5F);
    // A view lower than the design has nothing to spare: the canvas takes its full 900 and starts
    // at 0.
    const base::Canvas low({640, 960}, {640, 900}, {640, 900});
    EXPECT_THAT(low.origin, IsAt(0, 0));
    EXPECT_EQ(low.size, (Size{640, 900}));
}

TEST(Popup, TakesEveryTouchHidesTheBannerAndGoesOnce) {
    Playing game({.device = Device::IPhone4, .adverts = host::Adverts::House});
    adverts().showBannerAd();
    int taps = 0;
    game.add(Layer::create(), {0, 0}, 999)->tapHandler = [&](Layer&) { ++taps; };
    G::showPopup(
        [](const auto& dismiss) {
            auto popup = SpriteLayer::create(G::canvasSize());
            popup->tapHandler = [dismiss](Layer&) { dismiss(); };
            return popup;
        },
        game.root());
    EXPECT_FALSE(adverts().bannerIsShowing());
    game.tap({100, 100});
    // The second tap comes before the wait, so the popup must still keep it from the layer
    // beneath, and dismissing twice must do no harm.
    game.tap({100, 100});
    EXPECT_EQ(taps, 0);
    game.wait(0.05);
    EXPECT_TRUE(adverts().bannerIsShowing());
    game.tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST(CSV, ParsesQuotesAndLineEnds) {
    // A trailing comma adds no field, though an empty field in the middle counts. A quote is
    // special only as a field's first character, so a space before it makes it plain text.
    const std::pair<const char*, Record> lines[] = {
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {R"("1,2",x)", {"1,2", "x"}},
        {R"("say ""hi""")", {R"(say "hi")"}},
        {R"( "a",b"c)", {R"( "a")", R"(b"c)"}},
        {"", {}},
    };
    for (const auto& [line, fields] : lines) EXPECT_EQ(ConfigCSV::parseCSVLine(line), fields) << line;
    // Two bare newlines in a row make one break, whereas each CR LF makes its own, hence the empty
    // string between c and d. A final newline leaves an empty last line.
    EXPECT_THAT(ConfigCSV::splitLines("a\n\nb\r\nc\r\n\r\nd\n"), ElementsAre("a", "b", "c", "", "d", ""));
}

TEST(CSV, AnswersForTheRunningDevice) {
    Playing game({.device = Device::IPad});
    const ConfigCSV csv = ConfigCSV::create(game.folder.write("a.csv",
                                                              "name,header\r\n\r\n"
                                                              "name, one ,two,three\n"
                                                              "name,again\n"
                                                              "small name,7,8,\n"
                                                              "place,\"1, 2\",,,\"3,4\",,\"5,6\"\n"
                                                              "three,\"1,2,3\"\n"
                                                              "blank,,,,\n"
                                                              "not a number,1,,inf\n"
                                                              "endless,\"1,nan\"\n"
                                                              "stray quote, \"5\n"));
    // The iPad reads the third column of a row, and the first of two rows with the same key
    // answers.
    EXPECT_EQ(csv.string("name"), "three");
    EXPECT_THAT(csv.stringKeyContains("name"), ElementsAre("three", "again", "7"));
    EXPECT_EQ(csv.string("absent"), std::nullopt);
    // The trailing comma leaves this row no third value, so the answer falls back to the first, 7,
    // and not to the nearer 8.
    EXPECT_EQ(csv.number("small name"), ConfigCSV::Number(7.0));
    EXPECT_EQ(csv.number("name"), std::nullopt);
    EXPECT_EQ(csv.number("blank"), ConfigCSV::Number(std::vector<double>{}));
    EXPECT_EQ(csv.size("place"), (Size{1, 2}));
    // The second coordinate has three device columns of its own, after the first one's three:
    // "3,4", an empty one and "5,6", of which the iPad takes the last.
    EXPECT_EQ(csv.stringCoord("place").second, Vec2(5, 6));
    EXPECT_EQ(csv.point("three"), std::nullopt);
    EXPECT_EQ(csv.number("not a number"), std::nullopt);
    EXPECT_EQ(csv.number("endless"), ConfigCSV::Number(std::vector<double>{1}));
    EXPECT_EQ(csv.point("endless"), std::nullopt);
    EXPECT_EQ(csv.number("stray quote"), std::nullopt);

    EXPECT_THAT(errorOf([&] { ConfigCSV::create(game.folder.write("b.csv", "h\n\nx,\"a\"b\n")); }),
                HasSubstr("b.csv:3: "));
    EXPECT_THAT(errorOf([&] { ConfigCSV::create(game.folder.write("c.csv", "h\r\n\"open")); }),
                HasSubstr("c.csv:2: "));
}

using Utilities = InGame;

TEST_F(Utilities, DrawDatesSeedsAndHandlers) {
    const auto drawn = Number::getNRandomFromZone(5, 1, 6).value();
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 5U);
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(6))));
    // The zone is inclusive and holds 5 and 6, yet a draw that would use up both gets nothing,
    // while five out of six above succeeds.
    EXPECT_EQ(Number::getNRandomFromZone(2, 5, 6), std::nullopt);

    EXPECT_EQ(Time::getIntervalFromDate("20260101000030", "20251231235930"), -60);
    EXPECT_THAT(Time::getDateYYYYMMDDhhmmss(), testing::MatchesRegex("[0-9]{14}"));
    // The last six digits are read backwards: 123450 becomes 054321.
    EXPECT_EQ(GameConfig::seedFrom(1'700'123'450), 54'321U);
    // Bound arguments go before those of the call, and a surplus one is dropped: 100 + 5 - 2.
    EXPECT_EQ(handler(
                  100, [](int self, int a, int b) { return self + a - b; }, 5, 2)("ignored"),
              103);

    const LayoutData spa("layout/layout_spa.json");
    EXPECT_THAT(spa.tags, ElementsAre(testing::Pair("bench", 1000), testing::Pair("face", 1001),
                                      testing::Pair("room", 1002)));
    EXPECT_EQ(spa.items.at("bench").z, 1002);
}

TEST_F(Utilities, ARowIsShiftedByItsTwoOverflows) {
    const auto left = block(kRed, {40, 0, 100, 10});
    const auto right = block(kRed, {494, 5, 100, 10});
    // On a screen 640 wide with margins of 50, the left block lies 10 too far out (40 against 50)
    // and the right one 4 (its edge at 594 against 590). Both move by the difference, 10 - 4 = 6,
    // which keeps their spacing.
    SetAlignmentX({left, right}, 50);
    EXPECT_THAT(left->getPosition(), IsAt(46, 0));
    EXPECT_THAT(right->getPosition(), IsAt(500, 5));
}

TEST_F(Utilities, TheBannerMovesListedNodesAndBack) {
    const auto node = block(kRed, {0, 500, 10, 10});
    G::tMenuLayer().push_back(node);
    game_app().bannerCallbackHandler(true);
    EXPECT_THAT(node->getPosition(), IsAt(0, 400));
    game_app().bannerCallbackHandler(false);
    EXPECT_THAT(node->getPosition(), IsAt(0, 500));
}

}  // namespace
