/*
 * Gathers words until a | closes them into a bar, and copies in the bars of a phrase where its
 * name stands between bars.
 */
#include "bake/sound/Bars.h"

#include <fmt/format.h>

#include <utility>

namespace bake::sound {

void appendBars(Bars& bars, const Line& line, size_t first, const Phrases& phrases) {
    std::vector<std::string> open;
    for (size_t i = first; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word == "|") {
            if (open.empty()) throw BakeError(line.where, "a bar is empty");
            bars.push_back({.where = line.where, .words = std::exchange(open, {})});
        } else if (word.starts_with('@') && open.empty()) {
            // A phrase brings whole bars, so a | straight after it would close an empty one and
            // throw. Inside a started bar, a word with @ is kept as it is.
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end())
                throw BakeError(line.where, fmt::format("unknown phrase '{}'", word));
            bars.insert(bars.end(), phrase->second.begin(), phrase->second.end());
        } else {
            open.push_back(word);
        }
    }
    if (!open.empty()) throw BakeError(line.where, "the last bar is not closed with |");
}

}  // namespace bake::sound
