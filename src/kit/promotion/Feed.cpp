#include "kit/promotion/Feed.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "host/storage/KeyValueStore.h"
#include "kit/menu/Popups.h"

namespace kit {
using nlohmann::json;
namespace {

constexpr size_t kLongestFeed = 256 * 1024;
constexpr size_t kMostApps = 100;
constexpr int kDeepestNesting = 16;
constexpr size_t kLongestFileName = 200;

constexpr std::array<std::string_view, 3> kOwnFiles{kScreenshotFile, host::KeyValueStore::kFileName,
                                                    "quorvel_sign_card.png"};

/// The code point of the escape at the start of `text`, if it is one that can stand bare in a JSON string.
std::optional<unsigned> plainEscapeAt(std::string_view text) {
    unsigned code = 0;
    if (!text.starts_with("\\u") || text.size() < 6) return std::nullopt;
    if (std::from_chars(&text[2], text.data() + 6, code, 16).ptr != text.data() + 6) return std::nullopt;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < 0x20 || code == '"' || code == '\\' || isSurrogate ? std::nullopt : std::optional(code);
}

void appendUtf8(std::string& text, unsigned code) {
    const auto add = [&](unsigned byte) { text += static_cast<char>(byte); };
    if (code < 0x80) return add(code);
    if (code >= 0x800) add(0xE0 | code >> 12);
    add(code >= 0x800 ? 0x80 | (code >> 6 & 0x3F) : 0xC0 | code >> 6);
    add(0x80 | (code & 0x3F));
}

json parseShallow(const std::string& text) {
    try {
        return json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kDeepestNesting) throw std::length_error("nested too deeply");
            return true;
        });
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string textOf(const json& app, const char* key) {
    const auto field = app.find(key);
    return field != app.end() && field->is_string() ? field->get<std::string>() : "";
}

bool isPlainFileName(std::string_view name) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) ||
               std::string_view("._-+,=&?%@~()").find(static_cast<char>(letter)) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= kLongestFileName && !name.starts_with('.') &&
           std::ranges::all_of(name, isPlain);
}

/// FNV-1a: unlike std::hash it is the same in every build, so the cache stays good.
uint64_t digestOf(std::string_view text) {
    uint64_t digest = 0xCBF29CE484222325;
    for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001B3;
    return digest;
}

}  // namespace

std::optional<MoreGamesFeed> decodeFeed(std::string_view text) {
    if (text.size() > kLongestFeed) return std::nullopt;
    const json document = parseShallow(unicodeFix(text));
    const auto apps = document.find("apps");
    if (apps == document.end() || !apps->is_array() || apps->size() > kMostApps) return std::nullopt;

    MoreGamesFeed feed;
    for (const json& app : *apps) {
        if (textOf(app, "icon").empty()) continue;
        feed.apps.push_back({textOf(app, "bundle_id"), textOf(app, "click_callback"), textOf(app, "icon"),
                             textOf(app, "name"), textOf(app, "url"), textOf(app, "description")});
    }
    return feed;
}

// Only escapes within strings are turned, so that no text becomes JSON that was none. For the same reason an
// escape that stays as it is keeps its four digits, whatever they are, as they were: one decoded just after a
// broken escape could otherwise supply the digits that it lacks.
std::string unicodeFix(std::string_view text) {
    std::string fixed;
    bool isInString = false;
    while (!text.empty()) {
        if (const auto code = isInString ? plainEscapeAt(text) : std::nullopt) {
            appendUtf8(fixed, *code);
            text.remove_prefix(6);
            continue;
        }
        // What follows any other backslash goes with it, and so cannot begin an escape or end a string
        // itself.
        const size_t length = text.starts_with("\\u") ? 6 : text.starts_with('\\') ? 2 : 1;
        const std::string_view kept = text.substr(0, length);
        if (kept == "\"") isInString = !isInString;
        fixed += kept;
        text.remove_prefix(kept.size());
    }
    return fixed;
}

std::string iconFileName(std::string_view url) {
    const std::string_view name = url.substr(url.rfind('/') + 1);
    if (isPlainFileName(name) && std::ranges::count(kOwnFiles, name) == 0) return std::string(name);
    return fmt::format("icon-{:016x}", digestOf(url));
}

}  // namespace kit
