#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Source.h"

namespace bake::sound {

struct Range {
    double low;
    double high;
};

double toNumberIn(const Where& where, std::string_view word, Range range);

/// What follows the first word of a line: plain words in order, and options written name=value. Each can be
/// taken once, so that `finish` finds what was misspelt.
class Arguments {
public:
    explicit Arguments(const Line& line);

    const Where& where() const { return m_where; }

    /// The next plain word. `what` names it in the complaint if there is none.
    std::string word(std::string_view what);
    std::vector<std::string> remainingWords();

    std::optional<std::string> text(const std::string& name);
    std::optional<double> number(const std::string& name, Range range);

    void finish() const;

private:
    Where m_where;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

}  // namespace bake::sound
