// The more-games feed, as it arrives over the network, against the JSON library's own reading of the same
// text.
//
// A long run, from a sanitized build folder (cmake -DPARLOUR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug):
//     bin/fuzz-feed --seconds 300
// A fault stops it, cut short and kept in ./fuzz-feed-fault; `bin/fuzz-feed FILE` reads one input again,
// logging.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "fuzz/Fuzzer.h"
#include "host/storage/KeyValueStore.h"
#include "kit/menu/Popups.h"
#include "kit/promotion/Feed.h"

namespace {
using nlohmann::json;

// What any feed that the studio sends keeps well within.
constexpr size_t kPlainLength = 64 * 1024;
constexpr size_t kPlainApps = 50;
constexpr int kPlainNesting = 8;

/// The library's reading, without help with escapes; nothing for a text that is no JSON or that nests so
/// deeply that it cannot be judged here.
struct PlainReading {
    std::optional<json> document;
    bool isJson = false;
};

PlainReading plainReading(const std::string& text) {
    constexpr int kDeepest = 64;
    try {
        return {json::parse(text,
                            [](int depth, json::parse_event_t, json&) {
                                if (depth > kDeepest) throw std::length_error("too deep to judge");
                                return true;
                            }),
                true};
    } catch (const json::exception&) {
        return {};
    } catch (const std::length_error&) {
        return {.isJson = true};
    }
}

int nesting(const json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const json& item : value) deepest = std::max(deepest, 1 + nesting(item));
    }
    return deepest;
}

std::string field(const json& app, const char* key) {
    const auto found = app.find(key);
    return found != app.end() && found->is_string() ? found->get<std::string>() : "";
}

/// The apps that the plain reading holds, or nothing when it holds no list of them.
std::optional<std::vector<kit::MoreGamesApp>> plainApps(const json& document) {
    const auto apps = document.find("apps");
    if (apps == document.end() || !apps->is_array()) return std::nullopt;
    std::vector<kit::MoreGamesApp> found;
    for (const json& app : *apps) {
        if (field(app, "icon").empty()) continue;
        found.push_back({field(app, "bundle_id"), field(app, "click_callback"), field(app, "icon"),
                         field(app, "name"), field(app, "url"), field(app, "description")});
    }
    return found;
}

bool isSameApp(const kit::MoreGamesApp& a, const kit::MoreGamesApp& b) {
    const auto fields = [](const kit::MoreGamesApp& app) {
        return std::tie(app.bundle_id, app.click_callback, app.icon, app.name, app.url, app.description);
    };
    return fields(a) == fields(b);
}

/// The icon's file goes in the writable folder beside the game's own files and its hidden drafts.
std::optional<std::string> faultOfFileName(const std::string& url) {
    const std::string name = kit::iconFileName(url);
    const bool isPlain = !name.empty() && name.size() <= 255 && !name.starts_with('.') &&
                         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
    if (!isPlain || name == kit::kScreenshotFile || name == host::KeyValueStore::kFileName)
        return fmt::format("the icon at {:?} would be saved as {:?}", url.substr(0, 200),
                           name.substr(0, 200));
    return std::nullopt;
}

fuzz::Outcome check(const std::string& text) {
    const auto feed = kit::decodeFeed(text);
    if (const auto fault = faultOfFileName(text)) return {fault};
    // A long text is refused unread, and reading it here would only slow the search.
    if (!feed && text.size() > kPlainLength) return {};
    const PlainReading plain = plainReading(text);
    if (feed) {
        const auto apps = plain.document ? plainApps(*plain.document) : std::nullopt;
        if (!apps) return {"it took a text that is no JSON object with a list of apps"};
        if (!std::ranges::equal(feed->apps, *apps, isSameApp))
            return {"it read the apps otherwise than the JSON library"};
        for (const auto& app : feed->apps) {
            if (const auto fault = faultOfFileName(app.icon)) return {fault};
        }
    } else if (plain.document && text.size() <= kPlainLength && nesting(*plain.document) <= kPlainNesting) {
        const auto apps = plainApps(*plain.document);
        const auto listed = plain.document->find("apps");
        if (apps && listed->size() <= kPlainApps) return {"it refused a plain feed"};
    }
    return {.accepted = feed.has_value()};
}

}  // namespace

int main(int argc, char** argv) {
    return fuzz::main(
        {
            .name = "fuzz-feed",
            .samples =
                {
                    R"({"apps": []})",
                    R"({"apps": [
  {"bundle_id": "org.example.red", "click_callback": "http://127.0.0.1:8080/ping?app=red&n=1",
   "icon": "http://127.0.0.1:8080/icons/red.png?v=2", "name": "Red \u00e9t\u00e9 \ud83c\udf38",
   "url": "https://example.org/red", "description": "Paint \"the\" town\\red\nand \u0022more\u0022"},
  {"name": "No icon", "url": "https://example.org/none"},
  {"icon": "http://127.0.0.1:8080/a/b/", "name": 7, "url": null, "description": ["x"]},
  {"icon": "http://127.0.0.1:8080/store.json", "bundle_id": "\u4E2D\u6587"}
]})",
                    R"({"version": 2, "apps": [{"icon": "i", "extra": {"a": [1, -2.5e3, true, false, null, {}]}}],
"apps_count": 1})",
                },
            .words = {R"("apps")",   R"("icon")", R"("name")",  R"("url")",       "\\u",     "\\u0022",
                      "\\u005c",     "\\u0031",   "\\u005b",    "\\u007b",        "\\ud83c", "\\udf38",
                      "\\u00e9",     "\\\\",      "\\\"",       "null",           "true",    "1e999",
                      "-0",          "{}",        "[]",         R"(":")",         R"(",")",  "/",
                      "..",          ".draft-1",  "store.json", "screenshot.jpg", "%2F",     "\xC3\xA9",
                      "\xED\xA0\x80"},
            .nests = {{"[", "]"}, {R"({"a":)", "}"}, {R"({"apps":[)", "]}"}},
            .check = check,
        },
        argc, argv);
}
