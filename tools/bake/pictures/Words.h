#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bake/core/Source.h"
#include "bake/pictures/Geometry.h"

namespace bake {

using Words = std::vector<std::string>;

/// Numbers with commas or blanks between them.
std::vector<double> toNumbers(const Where& where, std::string_view text);
double toPositive(const Where& where, std::string_view word);
Point toPoint(const Where& where, std::string_view word);
Box toBox(const Where& where, std::string_view word);
Size toSize(const Where& where, std::string_view word);

/// One copy of `words` for each choice in their braces, `{a,b,c}` or `{1..3}`. Several braces advance
/// together. Empty when there are no braces.
std::vector<Words> expandBraces(const Where& where, const Words& words);

/// The `name=value` and `name` words of a line. Whoever knows an option takes it, and what is left over is
/// a mistake.
class Options {
public:
    Options(Where where, std::span<const std::string> words);

    std::optional<std::string> take(const std::string& name);
    bool takeFlag(const std::string& name);
    /// `owner` is what the options were given to, such as "a layer".
    void expectNoMore(std::string_view owner) const;

private:
    Where m_where;
    std::map<std::string, std::string> m_values;
};

}  // namespace bake
