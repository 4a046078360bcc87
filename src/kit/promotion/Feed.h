#pragma once

#include <optional>
#include <string>
#include <vector>

/// Reading the list of the studio's other games. It comes from outside, so nothing in it is trusted.
namespace kit {

/// A field that the feed lacks, or gives as anything but a text, is empty.
struct MoreGamesApp {
    std::string bundle_id;
    std::string click_callback;
    std::string icon;
    std::string name;
    std::string url;
    std::string description;
    /// The full path of the saved icon.
    std::string icon_file;
};

struct MoreGamesFeed {
    std::vector<MoreGamesApp> apps;
};

/// Nothing unless the text is a JSON object with an array of apps, of a size that a frame can afford. An app
/// without an icon is left out.
std::optional<MoreGamesFeed> decodeFeed(std::string_view text);

/// Turns the \u escapes in the strings of a JSON text into UTF-8, but for those that mean something only to
/// the JSON decoder.
std::string unicodeFix(std::string_view text);

/// The end of the address; or, when that is no plain file name or is one of the game's own, a made-up name.
std::string iconFileName(std::string_view url);

}  // namespace kit
