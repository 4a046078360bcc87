/*
 * Sorts the words of a line into plain words and options, then hands each out once. Callers draw
 * words in order and options by name, and call `finish` last, which throws if anything is left
 * over.
 */
#include "bake/sound/Arguments.h"

#include <fmt/format.h>

#include <utility>

namespace bake::sound {

// Both ends of the range are allowed.
double toNumberIn(const Where& where, std::string_view word, Range range) {
    const double value = toNumber(where, word);
    if (value < range.low || value > range.high) {
        throw BakeError(where, fmt::format("{} is not between {} and {}", word, range.low, range.high));
    }
    return value;
}

Arguments::Arguments(const Line& line) : m_where(line.where) {
    // Starts at 1, since word 0 is not an argument.
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        const size_t sign = word.find('=');
        if (sign == std::string::npos) {
            m_words.push_back(word);
        } else if (!m_options.emplace(word.substr(0, sign), word.substr(sign + 1)).second) {
            throw BakeError(m_where, fmt::format("'{}' is given twice", word.substr(0, sign)));
        }
    }
}

std::string Arguments::word(std::string_view what) {
    if (m_words.empty()) throw BakeError(m_where, fmt::format("{} is missing", what));
    std::string first = std::move(m_words.front());
    m_words.erase(m_words.begin());
    return first;
}

std::vector<std::string> Arguments::remainingWords() {
    // Leaves an empty list behind, so that `finish` does not complain about words already handed
    // out.
    return std::exchange(m_words, {});
}

// An option written as `name=` gives an empty string, not nothing.
std::optional<std::string> Arguments::text(const std::string& name) {
    const auto option = m_options.extract(name);
    if (!option) return std::nullopt;
    return option.mapped();
}

// Nothing means that the option was absent, which leaves the default to the caller. A value that
// is present but out of range throws.
std::optional<double> Arguments::number(const std::string& name, Range range) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    return toNumberIn(m_where, *value, range);
}

void Arguments::finish() const {
    if (!m_words.empty()) throw BakeError(m_where, fmt::format("'{}' is not expected here", m_words.front()));
    if (!m_options.empty())
        throw BakeError(m_where, fmt::format("unknown option '{}'", m_options.begin()->first));
}

}  // namespace bake::sound
