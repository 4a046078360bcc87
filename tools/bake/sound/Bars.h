#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Source.h"

namespace bake::sound {

/// The words between two bar lines.
struct Bar {
    Where where;
    std::vector<std::string> words;
};

using Bars = std::vector<Bar>;
using Phrases = std::map<std::string, Bars>;

/// Cuts a line into bars from its word `first` on. Each bar ends in |, and @name stands for a phrase.
void appendBars(Bars& bars, const Line& line, size_t first, const Phrases& phrases);

}  // namespace bake::sound
