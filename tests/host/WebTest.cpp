/*
 * Runs web requests against a local server whose routes reply, redirect, send too much, break off
 * or stay silent. The fixture turns the asynchronous request into a plain call: it starts one,
 * steps the player until the callback has run, and returns what came. A code of 0 stands for
 * failure of any kind, while an HTTP error keeps its own status. The later tests cover which
 * addresses are opened, and how they reach the browser.
 */
#include <future>
#include <thread>

#include "host/Utils.h"
#include "host/net/Address.h"
#include "host/net/WebRequest.h"
#include "support/Stage.h"
#include "support/WebServer.h"

namespace {
using namespace host;
using namespace support;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::Not;

struct Web : OnStage {
    Web() {
        server.Get("/ok",
                   [](const Request&, Response& reply) { reply.set_content("hello", "application/json"); });
        server.Get("/go", [](const Request& request, Response& reply) {
            reply.set_header("X-Hop", "first");
            reply.set_redirect(request.get_param_value("to"));
        });
        server.Get("/huge", [](const Request&, Response& reply) {
            reply.set_content(std::string(3 << 20, 'x'), "text/plain");
        });
        // Announces 100 bytes, writes 4 and then returns false, which makes the server give up the
        // reply midway.
        server.Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
                return sink.write("half", 4) && false;
            });
        });
        // The handler waits until the fixture's destructor fulfils the promise. The future is
        // shared because route handlers are stored as copyable functions.
        server.Get("/silent",
                   [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
        server.start();
    }
    ~Web() override { release.set_value(); }

    HttpReply get(const std::string& url, bool raw = false, const std::string& fileName = {}) {
        std::optional<HttpReply> reply;
        auto request = std::make_unique<WebRequest>();
        request->httpGet(
            url,
            [&, thread = std::this_thread::get_id()](int code, const std::string& header,
                                                     const std::string& body) {
                EXPECT_EQ(std::this_thread::get_id(), thread);
                // The request may be destroyed from within its own callback. The arguments are
                // still read on the next line, so they must outlive it.
                request.reset();
                reply = {code, header, body};
            },
            raw, fileName);
        EXPECT_FALSE(reply) << "never inside the call";
        while (!reply) player.wait(0.1);
        return *reply;
    }

    WebServer server;
    std::promise<void> release;
    const std::string& base = server.base;
};

TEST_F(Web, AReplyBringsTheStatusHeaderAndBodyOfTheLastHop) {
    const HttpReply reply = get(base + "/go?to=/ok");
    EXPECT_EQ(reply.code, 200);
    EXPECT_THAT(reply.header, testing::AllOf(HasSubstr("application/json"), Not(HasSubstr("X-Hop"))));
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(get(base + "/absent").code, 404);
}

TEST_F(Web, OnlyHttpIsFollowedAndOnlyWholeRepliesOfBoundedSizeAndTimeCount) {
    const std::string secret = "file://" + folder.write("secret", "secret").string();
    for (const std::string& url : {secret, base + "/go?to=" + secret, base.substr(7) + "/ok", base + "/huge",
                                   base + "/cut", std::string("http://127.0.0.1:1/")}) {
        const HttpReply reply = get(url);
        EXPECT_EQ(reply.code, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
    host.http().setLimits({.time = 50ms});
    EXPECT_EQ(get(base + "/silent").code, 0);
}

TEST_F(Web, ADownloadIsWrittenWholeAndOnlyOnSuccess) {
    // For a raw download the body is the path of the written file, not its content.
    EXPECT_EQ(get(base + "/ok", true, "icon.png").body, folder / "data/icon.png");
    EXPECT_EQ(get(base + "/absent", true, "icon.png").code, 404);
    EXPECT_EQ(get(base + "/cut", true, "icon.png").code, 0);
    EXPECT_EQ(get(base + "/cut", true, "other.png").code, 0);
    for (const char* name : {"../escaped", "..", "", "sub/escaped"})
        EXPECT_EQ(get(base + "/ok", true, name).code, 0) << name;

    EXPECT_EQ(folder.read("data/icon.png"), "hello");
    // The two entries are the `data` folder and `icon.png` in it: the failures left nothing,
    // neither inside the folder nor above it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.path())), 2);

    std::filesystem::create_directory(folder / "data/taken");
    EXPECT_EQ(get(base + "/ok", true, "taken").code, 0) << "a file that cannot be written is a failure";
}

TEST_F(Web, ADestroyedRequestStaysSilentAndOneUnderWayDoesNotHoldUpTheEnd) {
    // The temporary request is gone at the end of this statement, while its exchange goes on. The
    // loop below sees that exchange out, so a late callback would be caught.
    WebRequest().httpGet(base + "/ok", [](int, const std::string&, const std::string&) { FAIL(); });
    while (host.http().isBusy()) player.wait(0.1);
    WebRequest().httpGet(base + "/silent", {});
    player.step();
    EXPECT_TRUE(host.http().isBusy());
}

TEST_F(Web, TheDefaultFeedIsABundledEmptyList) {
    // A parameter can be appended with `&` because the address has a query already.
    const HttpReply reply = get(Utils::moreGamesURL() + "&format=json");
    EXPECT_EQ(reply.code, 200);
    EXPECT_THAT(reply.header, HasSubstr("application/json"));
    EXPECT_THAT(reply.body, testing::ContainsRegex(R"("apps": *\[\])"));
}

TEST(Addresses, ANamedFeedAlwaysCarriesAQuery) {
    for (const auto& [named, expected] :
         {std::pair("http://a.test/f#x", "http://a.test/f?app=primrose-parlour"),
          std::pair("http://a.test/f?x=1", "http://a.test/f?x=1")}) {
        const Stage stage({.feedUrl = named});
        EXPECT_EQ(Utils::moreGamesURL(), expected);
    }
}

TEST(Addresses, OnlyWebAddressesAreOpened) {
    const Stage stage;
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "http://a.test/\nforged line"}) {
        EXPECT_THAT(logOf([&] { Utils::sharedUtils().openURL(url); }), testing::StartsWith("not opening"))
            << url;
    }
    EXPECT_THAT(logOf([] { Utils::sharedUtils().openURL("HTTPS://a.test/"); }),
                testing::StartsWith("opening"));
    EXPECT_THAT(logOf(Utils::rateUsGP), testing::StartsWith("opening https://"));
}

TEST(Addresses, TheOpenerGetsTheAddressUntouchedByAShell) {
    const TempFolder folder;
    const std::string heard = folder / "heard";
    // Stands in for the system's opener and writes each argument followed by a bar, so an address
    // split in two would show an extra one. The line break comes last and tells the waiting loop
    // that the file is complete.
    const auto opener =
        folder.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > " + heard + "; echo >> " + heard + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // Only this folder is searched now. The script names its shell by full path and uses only
    // commands built into it.
    setenv("PATH", folder.path().c_str(), 1);
    const std::string url = "http://a.test/$(echo x) 'y';`echo z`";
    openInBrowser(url);
    setenv("PATH", path.c_str(), 1);
    while (!folder.read("heard").ends_with('\n')) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(folder.read("heard"), url + "|\n");
}

}  // namespace
