#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

namespace drive {

/// A mistake in the script, as opposed to one in the game.
struct BadCommand : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words of one command, taken from left to right. One that does not fit throws BadCommand.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_words(line) {}

    std::string word();
    double seconds();
    int count(int atLeast);
    engine::Vec2 point();
    /// The rest of the line, blanks and all.
    std::string rest();

    bool isEmpty() { return (m_words >> std::ws).eof(); }
    void expectEnd();

private:
    double number();

    std::istringstream m_words;
};

}  // namespace drive
