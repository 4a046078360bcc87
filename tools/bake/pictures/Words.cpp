/*
 * Reads the words of a line as numbers, points, boxes and sizes, multiplies lines that contain
 * braces, and keeps track of which options have been used. Input that does not fit raises a
 * `BakeError` with the place it came from. `Options` relies on an order of calls: the constructor
 * files all the words, `take` and `takeFlag` remove what is known, and `expectNoMore` comes last
 * to refuse the remainder.
 */
#include "bake/pictures/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// The limit keeps the value within an `int` and also bounds how many copies a range in braces can
// ask for.
int toWhole(const Where& where, std::string_view word) {
    const double value = toNumber(where, word);
    if (value != std::floor(value) || value < 0 || value > 10'000) {
        throw BakeError(where, fmt::format("'{}' is not a whole number up to 10000", word));
    }
    return int(value);
}

// A comma decides for a list even if dots occur as well. Otherwise `1..3` gives 1, 2 and 3, both
// ends included, while `3..1` gives nothing and is refused.
Words choicesIn(const Where& where, std::string_view braces) {
    const size_t dots = braces.find("..");
    if (dots == std::string_view::npos || braces.find(',') != std::string_view::npos) {
        return split(braces, ',');
    }
    Words choices;
    const int last = toWhole(where, braces.substr(dots + 2));
    for (int n = toWhole(where, braces.substr(0, dots)); n <= last; ++n) choices.push_back(std::to_string(n));
    if (choices.empty()) throw BakeError(where, fmt::format("{{{}}} must count upwards", braces));
    return choices;
}

}  // namespace

std::vector<double> toNumbers(const Where& where, std::string_view text) {
    std::string blanks(text);
    std::ranges::replace(blanks, ',', ' ');
    std::vector<double> numbers;
    for (const std::string& word : split(blanks, ' ')) {
        // A comma followed by a blank leaves an empty word between them, which is no number. Text
        // without any numbers gives an empty list, so callers check the count.
        if (!word.empty()) numbers.push_back(toNumber(where, word));
    }
    return numbers;
}

double toPositive(const Where& where, std::string_view word) {
    const double value = toNumber(where, word);
    if (value <= 0) throw BakeError(where, fmt::format("'{}' must be more than 0", word));
    return value;
}

Point toPoint(const Where& where, std::string_view word) {
    const std::vector<double> n = toNumbers(where, word);
    if (n.size() != 2) throw BakeError(where, fmt::format("'{}' is not a point X,Y", word));
    return {n[0], n[1]};
}

Box toBox(const Where& where, std::string_view word) {
    const std::vector<double> n = toNumbers(where, word);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) {
        throw BakeError(where, fmt::format("'{}' is not a box X,Y,W,H", word));
    }
    return {n[0], n[1], n[2], n[3]};
}

Size toSize(const Where& where, std::string_view word) {
    const Words sides = split(word, 'x');
    // A word without exactly two sides falls back to the default `Size`, to meet the same check as
    // a size with nothing in it.
    const Size size = sides.size() == 2 ? Size{toWhole(where, sides[0]), toWhole(where, sides[1])} : Size{};
    if (Box::of(size).isEmpty()) throw BakeError(where, fmt::format("'{}' is not a size WxH", word));
    return size;
}

// From `star{1,2} x={10,20}` come the copies `star1 x=10` and `star2 x=20`. Offsets are measured
// in the original word but used in the copies, which works because only text behind them has been
// replaced so far.
std::vector<Words> expandBraces(const Where& where, const Words& words) {
    std::vector<Words> copies;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string& word = words[index];
        // From the back, so that a replacement does not move the braces still to come.
        for (size_t open = word.size(); open-- > 0;) {
            if (word[open] != '{') continue;
            // Meeting another `{` before the `}` counts as unclosed, so braces cannot be nested.
            const size_t close = word.find_first_of("{}", open + 1);
            if (close == std::string::npos || word[close] != '}') {
                throw BakeError(where, fmt::format("a brace in '{}' is never closed", word));
            }
            const Words choices = choicesIn(where, word.substr(open + 1, close - open - 1));
            // The first brace found sets the number of copies, and the later ones must match it.
            if (copies.empty()) copies.assign(choices.size(), words);
            if (copies.size() != choices.size()) {
                throw BakeError(where, fmt::format("braces of {} and of {} choices cannot advance together",
                                                   copies.size(), choices.size()));
            }
            for (size_t n = 0; n < copies.size(); ++n) {
                copies[n][index].replace(open, close - open + 1, choices[n]);
            }
        }
    }
    return copies;
}

Options::Options(Where where, std::span<const std::string> words) : m_where(std::move(where)) {
    for (const std::string& word : words) {
        // Only the first `=` divides, so `a=b=c` is the option `a` with the value `b=c`. A bare
        // name is stored with an empty value, which is how `take` and `takeFlag` tell the two
        // kinds apart.
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (!m_values.emplace(name, value).second) {
            throw BakeError(m_where, fmt::format("the option '{}' is given twice", name));
        }
    }
}

// Extracting removes the entry, so a second call for the same name finds nothing.
std::optional<std::string> Options::take(const std::string& name) {
    const auto option = m_values.extract(name);
    if (!option) return std::nullopt;
    if (option.mapped().empty()) throw BakeError(m_where, fmt::format("the option '{}' needs a value", name));
    return option.mapped();
}

bool Options::takeFlag(const std::string& name) {
    const auto option = m_values.extract(name);
    if (option && !option.mapped().empty()) {
        throw BakeError(m_where, fmt::format("the option '{}' takes no value", name));
    }
    return bool(option);
}

void Options::expectNoMore(std::string_view owner) const {
    if (m_values.empty()) return;
    throw BakeError(m_where, fmt::format("'{}' is not an option of {}", m_values.begin()->first, owner));
}

}  // namespace bake
