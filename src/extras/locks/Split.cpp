/*
 * Cuts a text at every match of a delimiter, which is tried as a regular expression first and
 * searched for as plain characters when std::regex_error is thrown. Both ways keep the text after
 * the last match as a final piece, so there is one piece more than there are matches.
 */
#include "extras/locks/Split.h"

#include <regex>

namespace extras {
namespace {

std::vector<std::string> splitAt(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found = text.find(delimiter); found != std::string_view::npos;
         found = text.find(delimiter, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> splitAt(std::string_view text, const std::regex& delimiter) {
    std::vector<std::string> pieces;
    auto start = text.begin();
    std::match_results<std::string_view::const_iterator> match;
    auto flags = std::regex_constants::match_not_null;
    // match_not_null rules out matches of no characters. With "x*" such a match would leave start
    // where it was, and the loop would never end.
    while (std::regex_search(start, text.end(), match, delimiter, flags)) {
        pieces.emplace_back(start, match[0].first);
        start = match[0].second;
        // After the first piece, "^" no longer matches where the search starts.
        flags |= std::regex_constants::match_prev_avail;
    }
    pieces.emplace_back(start, text.end());
    return pieces;
}

}  // namespace

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view delimiter) {
    if (text.empty() || delimiter.empty()) return std::nullopt;
    // "*" has nothing to repeat, so the regex constructor throws and "testScene*10" is cut
    // literally into "testScene" and "10".
    try {
        return splitAt(text, std::regex(delimiter.begin(), delimiter.end()));
    } catch (const std::regex_error&) {
        return splitAt(text, delimiter);
    }
}

}  // namespace extras
