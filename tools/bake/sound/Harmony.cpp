/*
 * Turns the names of notes and chords into MIDI keys. Both kinds of name go through takeLetter,
 * which strips the root off the front and leaves the octave or the kind of chord behind. A chord
 * keeps its root and intervals without an octave; voicing and degree place them above a key that
 * the caller gives.
 */
#include "bake/sound/Harmony.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace bake::sound {
namespace {

/// Takes a letter and its sharp or flat off the front of `text`, and gives its semitones above C.
std::optional<int> takeLetter(std::string_view& text, std::string_view scale) {
    if (text.empty() || text.front() == ' ' || scale.find(text.front()) == scale.npos) return std::nullopt;
    // The position in the scale is the number of semitones, and the spaces hold the places of the
    // black keys: in "c d ef g a b", f is at 5.
    const int natural = scale.find(text.front());
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return natural + accidental;
}

int firstAtOrAbove(int low, int semitonesAboveC) {
    // The remainder of a negative number is negative in C++, hence the second step. From 55 up to
    // a C: -55 % 12 is -7, plus 12 is 5, which gives 60.
    return low + ((semitonesAboveC - low) % 12 + 12) % 12;
}

}  // namespace

int toKey(const Where& where, std::string_view name) {
    std::string_view octave = name;
    const auto letter = takeLetter(octave, "c d ef g a b");
    if (!letter || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw BakeError(where, fmt::format("'{}' is not a note", name));
    }
    return 12 * (octave[0] - '0' + 1) + *letter;
}

Chord::Chord(const Where& where, std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},
        {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},     {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}},
    };
    std::string_view kind = symbol;
    const auto root = takeLetter(kind, "C D EF G A B");
    if (!root || !kinds.contains(kind)) throw BakeError(where, fmt::format("'{}' is not a chord", symbol));
    m_root = *root;
    m_intervals = kinds.at(kind);
}

std::vector<int> Chord::voicing(int low) const {
    std::vector<int> keys;
    // Notes are placed one by one, so they need not ascend: G above 60 gives 67, 71, 62.
    for (const int interval : m_intervals) keys.push_back(firstAtOrAbove(low, m_root + interval));
    return keys;
}

int Chord::degree(const Where& where, std::string_view number, int low) const {
    constexpr std::string_view degrees[] = {"1", "3", "5", "8", "10", "12", "15"};
    for (int i = 0; i < std::ssize(degrees); ++i) {
        // Three degrees fill an octave: "10" is at index 4, so it is one octave plus the second
        // interval, 76 for C from 60. The fourth note of a chord such as C7 is never reached.
        if (degrees[i] == number) return firstAtOrAbove(low, m_root) + 12 * (i / 3) + m_intervals[i % 3];
    }
    throw BakeError(where, fmt::format("'{}' is not a degree of a chord", number));
}

}  // namespace bake::sound
