/*
 * Takes the words of a script command off a stream one by one and checks them as numbers, times,
 * counts, points or text, throwing BadCommand at the first that does not fit.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace drive {

std::string Arguments::word() {
    std::string word;
    if (!(m_words >> word)) throw BadCommand("an argument is missing");
    return word;
}

double Arguments::number() {
    const std::string text = word();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so 12abc fails. Written as a negated comparison, the limit
    // also refuses nan, and it keeps the cast in count within the range of int.
    if (error != std::errc{} || *stop != '\0' || !(std::abs(value) <= 1e9)) {
        throw BadCommand(fmt::format("'{}' is not a usable number", text));
    }
    return value;
}

double Arguments::seconds() {
    const double value = number();
    if (value < 0) throw BadCommand("time cannot run backwards");
    return value;
}

int Arguments::count(int atLeast) {
    const double value = number();
    if (value < atLeast || value != std::floor(value)) {
        throw BadCommand(fmt::format("a whole number from {} is needed", atLeast));
    }
    return static_cast<int>(value);
}

engine::Vec2 Arguments::point() {
    const double x = number();
    return {x, number()};
}

std::string Arguments::rest() {
    std::string text = word();
    // When nothing follows the first word, getline fails and the word stands alone. Blanks inside
    // the text survive; those at its end go, along with a carriage return.
    if (std::string more; std::getline(m_words, more)) text += more;
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

void Arguments::expectEnd() {
    if (!isEmpty()) throw BadCommand(fmt::format("'{}' is one argument too many", word()));
}

}  // namespace drive
