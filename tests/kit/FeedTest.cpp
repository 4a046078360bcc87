/*
 * Follows a more-games feed from raw text to the list on screen. The first tests give the decoder
 * and the icon naming awkward input directly. The rest run a whole game against a local server
 * whose answers they replace as they go, and compare the requests it received, the icon files kept
 * on disk, and what is drawn or opened. Handlers on the server's threads share the answers and the
 * request list with the test, so both are reached only under the mutex. Since network and icon
 * checks take real time while the game's clock is simulated, the fixture waits for them
 * explicitly.
 */
#include <mutex>
#include <thread>

#include "engine/nodes/Label.h"
#include "kit/promotion/MoreGamesUI.h"
#include "support/Playing.h"
#include "support/WebServer.h"

namespace {
using namespace kit;
using namespace support;

TEST(FeedText, EscapesBecomeUtf8UnlessOnlyTheDecoderCanReadThem) {
    // The last escape has two digits instead of four and is left as it stands.
    EXPECT_EQ(unicodeFix(R"("\u0041\u00e9\u4E2D\u12")"), "\"A\xC3\xA9\xE4\xB8\xAD\\u12\"");
    // Three cases that a plain replacement would spoil: a pair of escapes that makes one
    // character, escaped quotes that would end the name and forge a `url` entry, and an escaped
    // backslash that only looks like the start of an escape.
    const std::pair<const char*, const char*> names[] = {
        {R"(\ud83c\udf38)", "\xF0\x9F\x8C\xB8"},
        {R"(\u0022,\u0022url\u0022:\u0022http://x)", R"(","url":"http://x)"},
        {R"(\\u0041\u005c\u000a)", "\\u0041\\\n"},
    };
    for (const auto& [written, meant] : names) {
        const auto app = decodeFeed(fmt::format(R"({{"apps": [{{"icon": "i", "name": "{}"}}]}})", written))
                             .value()
                             .apps.at(0);
        EXPECT_EQ(app.name, meant);
        EXPECT_EQ(app.url, "");
    }
}

TEST(FeedText, NoEscapeMakesJsonOfATextThatWasNone) {
    // An escape outside a string, one that lacks a digit before another escape, one in place of a bracket.
    for (const char* broken : {R"({"apps": [], "x": \u0031})", R"({"apps": [{"icon": "\u0\u0031e9"}]})",
                               R"({"apps": [{"icon": "i"}]\u007d)"}) {
        EXPECT_FALSE(decodeFeed(broken)) << broken;
    }
}

TEST(FeedText, WhatIsMissingOrOfTheWrongTypeCountsAsAbsent) {
    const auto apps =
        decodeFeed(R"({"apps": [7, {"name": "a"}, {"icon": 1}, {"icon": "i", "name": [], "url": "u"}]})")
            .value()
            .apps;
    // Only the last entry has an icon that is a text. Its name is an array and counts as empty, so
    // joining name and address gives just "u".
    ASSERT_EQ(apps.size(), 1U);
    EXPECT_EQ(apps[0].name + apps[0].url, "u");
}

TEST(FeedText, AnIconsFileNameIsPlainAndNotTheGamesOwn) {
    EXPECT_EQ(iconFileName("http://a/b/icon.png?v=2"), "icon.png?v=2");
    std::set<std::string> names;
    // None of these may become a file name as it is: they are empty, lead out of the folder, look
    // like a draft, match a file of the game, hold a backslash or a null, or are too long. Each
    // gets a name of 16 hex digits instead.
    for (const std::string& name : Words{"", "..", ".draft-1", "screenshot.jpg", "store.json", "a\\b",
                                         std::string("a\0b", 3), std::string(300, 'x')}) {
        EXPECT_THAT(*names.insert(iconFileName("http://a/" + name)).first,
                    testing::MatchesRegex("icon-[0-9a-f]{16}"));
    }
    // The eight replacements differ, so two such icons do not overwrite each other.
    EXPECT_EQ(names.size(), 8U);
}

/// The game with a more-games button, and a server whose answers the test can change.
struct Feed : testing::Test {
    struct Reply {
        std::string body;
        std::string type = "application/json; charset=utf-8";
        int status = 200;
    };

    Feed() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            asked.push_back(request.path);
            // A path that nobody has served answers 404, which is also how the feed looks until a
            // test sets it.
            const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
            response.status = reply.status;
            response.set_content(reply.body, reply.type.c_str());
        });
        server.start();
    }

    void serve(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }
    void serveIcon(const std::string& path, Color color, int side = 144) {
        engine::Bitmap(side, side, color).save(scratch / "icon.png");
        serve(path, {scratch.read("icon.png"), "image/png"});
    }
    // The first game has web addresses throughout. The second names local files for its link and
    // its callback, neither of which may be used, and has a smaller icon.
    void serveTwoGames() {
        serve("/feed", {fmt::format(R"({{"apps": [
            {{"name": "Red", "icon": "{0}/red.png", "url": "https://example.org/red", "click_callback": "{0}/ping"}},
            {{"name": "Blue", "icon": "{0}/blue.png", "url": "file:///etc/passwd", "click_callback": "file:///etc/passwd"}}]}})",
                                    server.base)});
        serveIcon("/red.png", kRed);
        serveIcon("/blue.png", kBlue, 57);
    }
    // Hands over the requests since the last call and forgets them, so each check starts from an
    // empty list.
    Words requests() {
        const std::lock_guard lock(mutex);
        return std::exchange(asked, {});
    }

    void start(const std::function<void(Playing&)>& before = {}, Device device = Device::IPhone4) {
        // Replaces the game of an earlier call, which is destroyed first. `before` is given the
        // new game, for tests that need files in place early.
        game.emplace(host::Options{.device = device, .feedUrl = server.base + "/feed"}, before);
        game->add(MoreGamesUI::createButton(G::moreGamesData()), {100, 800});
        settle();
    }
    /// Lets replies arrive, and icons be checked, with as few of the game's frames as the checks take.
    void settle() {
        for (;;) {
            // The network comes first and needs no frames. Delivering a reply can set off new
            // requests, as the feed does for its icons, so both conditions are asked again on each
            // round.
            if (game->host.http().isBusy()) {
                game->host.http().waitForNetwork(std::chrono::milliseconds(50));
                game->host.http().deliverReplies();
            } else if (G::moreGamesData().isRefreshing()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                game->player.step();
            } else {
                break;
            }
        }
    }
    void pass(double seconds) {
        game->wait(seconds);
        settle();
    }
    /// Opens the list, and hides what lies beneath it.
    void openList() {
        game->tap({100, 800});
        pass(0.3);
        // Each icon shows once a worker has decoded it, which takes real time however the clock runs.
        for (int frame = 0; frame < 2000 && hasHiddenIcon(game->root()); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game->player.step();
        }
        // `rowOf` searches from the root by file, and the button beneath the list shows the same
        // icon files.
        game->root().getChildren().front()->setVisible(false);
    }
    bool hasHiddenIcon(const Node& node) const {
        const std::string icons = (game->folder / "data").string();
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        // An icon counts as pending while a sprite with a picture from the data folder is hidden.
        if (sprite && !sprite->isVisible() && sprite->getTexture()->path().starts_with(icons)) return true;
        return std::ranges::any_of(node.getChildren(),
                                   [&](const auto& child) { return hasHiddenIcon(*child); });
    }
    // Call it only while the icon is on show, as the sprite found is used unchecked.
    Node* rowOf(const char* icon) const {
        return showing(game->root(), game->folder / "data" / icon)->getParent();
    }

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    Words asked;
    TempFolder scratch;
    WebServer server;
    // Members are destroyed in reverse order: the game first, then the server, and only then the
    // lock, answers and list that its handler uses.
    std::optional<Playing> game;
};

TEST_F(Feed, TheButtonShowsTheIconsInTurnAndTheListLeadsToTheGames) {
    serveTwoGames();
    start();
    EXPECT_THAT(requests(), ElementsAre("/feed", "/red.png", "/blue.png"));
    pass(3);
    using Shown = std::pair<Color, const char*>;
    // Red, blue and red again: five seconds on, the button shows the next icon, and after the last
    // it starts over.
    for (const auto& [icon, file] :
         {Shown{kRed, "red.png"}, Shown{kBlue, "blue.png"}, Shown{kRed, "red.png"}}) {
        EXPECT_LT(difference(game->seen(100, 780), icon), 40);
        // Square, whatever the size of the feed's picture, and set in its frame.
        const Rect shown = showing(game->root(), game->folder / "data" / file)->getWorldBox();
        EXPECT_NEAR(shown.width / shown.height, 1, 0.01);
        const Rect frame = showing(game->root(), "lib/moregames/6.png")->getWorldBox();
        EXPECT_NEAR(frame.width, shown.width, 1);
        EXPECT_NEAR(frame.height, shown.height, 1);
        pass(5);
    }

    openList();
    const Rect red = showing(*rowOf("red.png"), game->folder / "data" / "red.png")->getWorldBox();
    const Rect blue = showing(*rowOf("blue.png"), game->folder / "data" / "blue.png")->getWorldBox();
    // The pictures are 144 and 57 pixels wide, yet the list gives both icons the same size and
    // column.
    EXPECT_FLOAT_EQ(red.width, blue.width);
    EXPECT_FLOAT_EQ(red.x, blue.x);
    const auto pressFree = [&](const char* icon) {
        return logOf([&] {
            game->tap(showing(*rowOf(icon), "moregames/QEX/ipad/free.png")->getWorldBox().centre() -
                      Vec2(25, 0));
            pass(0.5);
        });
    };
    EXPECT_GT(rowOf("red.png")->getWorldBox().y, rowOf("blue.png")->getWorldBox().y);
    // A tap on the row itself, away from its free button, does nothing. The empty request list
    // below covers this tap as well as the second game's button.
    game->tap(rowOf("red.png")->getWorldBox().centre());
    EXPECT_THAT(pressFree("blue.png"), testing::Not(HasSubstr("opening file")));
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_THAT(pressFree("red.png"), HasSubstr("opening https://example.org/red"));
    // Pressing the button opens the link and also calls the feed's callback address, once.
    EXPECT_THAT(requests(), ElementsAre("/ping"));
}

TEST_F(Feed, AFreeButtonAnswersAllOverItsPicture) {
    serveTwoGames();
    for (const Device device : kAllDevices) {
        start({}, device);
        pass(3);
        openList();
        const auto free = showing(*rowOf("red.png"), "moregames/QEX/ipad/free.png");
        // The area that counts is the picture's inked part, carried into the world's coordinates.
        // It is tapped near both ends and in the middle, and each tap must open the link anew.
        const Rect ink = boundsOf(free->nodeToWorld(), free->getInkBox());
        for (const float across : {0.1F, 0.5F, 0.9F}) {
            const Vec2 point(ink.x + ink.width * across, ink.centre().y);
            const std::string log = logOf([&] {
                game->tap(point);
                pass(0.5);
            });
            EXPECT_THAT(log, HasSubstr("opening https://example.org/red"))
                << "device " << static_cast<int>(device) << ", " << across << " across";
        }
    }
}

TEST_F(Feed, ALongNameIsCutBetweenTwoCharacters) {
    std::string name = "a";
    // One byte and 70 letters of two bytes make 141. The expected 119 is that byte and 59 whole
    // letters; a cut at 120 would split the sixtieth.
    for (int letter = 0; letter < 70; ++letter) name += "\xC3\xA9";
    serve("/feed",
          {fmt::format(R"({{"apps": [{{"name": "{}", "icon": "{}/red.png"}}]}})", name, server.base)});
    serveIcon("/red.png", kRed);
    start();
    pass(3);
    openList();
    const auto row = rowOf("red.png")->getChildren();
    const auto label = std::ranges::find_if(
        row, [](const auto& child) { return dynamic_cast<const engine::Label*>(child.get()) != nullptr; });
    // Stops here if the row has no label, since the next line dereferences what was found.
    ASSERT_NE(label, row.end());
    EXPECT_EQ(dynamic_cast<const engine::Label&>(**label).getString(), name.substr(0, 119));
}

TEST_F(Feed, ABadIconIsNeverKeptAndOnlyWhatIsMissingIsFetchedAgain) {
    serveTwoGames();
    // The header of a picture 65,535 pixels square.
    serve("/red.png",
          {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\xFF\xFF\0\0\xFF\xFF", 24), "image/png"});
    // The text left under the icon's name is no picture, so having a file there is not enough and
    // the icon is fetched all the same.
    start([](Playing& playing) { playing.folder.write("data/blue.png", "left by an earlier run"); });
    EXPECT_THAT(requests(), ElementsAre("/feed", "/red.png", "/blue.png"));
    // One bad icon keeps the whole feed from being ready, and its file is not left on disk.
    EXPECT_FALSE(G::moreGamesData().isReady() || std::filesystem::exists(game->folder / "data/red.png"));

    serveIcon("/red.png", kRed);
    pass(3);
    // The retry asks for the feed and the red icon only; the blue one from the first round was
    // good and is kept.
    EXPECT_THAT(requests(), ElementsAre("/feed", "/red.png"));
    EXPECT_TRUE(G::moreGamesData().isReady());
}

TEST_F(Feed, AnIconIsTakenIfTheGameCanDecodeItWhilePlayGoesOn) {
    struct Case {
        const char* icon;
        int width;
        int height;
        std::string after;
        bool isTaken;
    };
    const Case cases[] = {
        {"as large as a picture may be", 2048, 2048, "", true},
        {"a pixel too wide", 2049, 8, "", false},
        {"with bytes after its end", 144, 144, "stray", false},
    };
    // Each case starts a new game. The second game's icon is good throughout, so whether the feed
    // becomes ready depends on the first alone.
    for (const auto& [icon, width, height, after, isTaken] : cases) {
        serveTwoGames();
        engine::Bitmap(width, height, kRed).save(scratch / "icon.png");
        // Replaces the good icon served two lines earlier, and `after` adds stray bytes behind the
        // picture's end.
        serve("/red.png", {scratch.read("icon.png") + after, "image/png"});
        start();
        EXPECT_EQ(G::moreGamesData().isReady(), isTaken) << icon;
        EXPECT_EQ(std::filesystem::exists(game->folder / "data/red.png"), isTaken) << icon;
        pass(3);
        EXPECT_EQ(difference(game->seen(100, 780), kRed) < 40, isTaken) << icon;
        if (const auto shown = showing(game->root(), game->folder / "data/red.png")) {
            // Decoded no larger than it is ever shown, so that taking it in holds up no frame.
            EXPECT_LE(std::max(shown->getTexture()->width(), shown->getTexture()->height()), kLongestIconSide)
                << icon;
        }
    }
}

TEST_F(Feed, ABadFeedOnlyEverGivesTheMessageAndARetry) {
    const std::string empty = R"({"apps": []})";
    std::string crowd = R"({"apps": [{})";
    for (int app = 0; app < 200; ++app) crowd += ",{}";
    start();
    // In turn: the wrong type, an error status, no JSON, an array at the top, a number for the
    // list, 99,999 nested arrays, a valid feed padded beyond 1 MiB, and 201 entries.
    for (const Reply& reply : {Reply{empty, "text/html"},
                               {empty, "application/json", 500},
                               {"<html>"},
                               {"[]"},
                               {R"({"apps": 1})"},
                               {R"({"apps": )" + std::string(99'999, '[') + std::string(99'999, ']') + "}"},
                               {empty + std::string(1 << 20, ' ')},
                               {crowd + "]}"}}) {
        serve("/feed", reply);
        // Forgets what was asked before, so that the check below sees just the one retry made
        // within three seconds.
        requests();
        pass(3);
        EXPECT_THAT(requests(), ElementsAre("/feed"));
        game->down({100, 800});
        game->up({100, 800});
        // An assertion, because without this dialog there is nothing for the answer below to
        // close.
        ASSERT_EQ(game->dialog(), "Downloading More Games! Please try again later.")
            << reply.body.substr(0, 20);
        game->answer(1);
    }
}

TEST(BundledFeed, OpensComingSoon) {
    Playing game;
    game.add(MoreGamesUI::createButton(G::moreGamesData()), {100, 800});
    game.wait(4);
    game.tap({100, 800});
    // No feed address is given here, so the game falls back on the feed it brings along, whose
    // list is empty. The panel is found through its background picture, and the message is its
    // label without a tag.
    const Node* panel = showing(game.root(), "moregames/QEX/ipad/bg.png")->getParent();
    EXPECT_EQ(panel->getChildByTag<engine::Label>(Node::kNoTag)->getString(), "Coming Soon...");
    EXPECT_THAT(game.director.files().missing(), IsEmpty());
}

}  // namespace
