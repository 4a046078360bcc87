/*
 * Translates the names used for instruments and drums into presets and keys of the sound font.
 * Both public functions search a fixed table through lookUp, which throws on an unknown name and
 * lists the known ones.
 */
#include "bake/sound/Instruments.h"

#include <fmt/format.h>

#include <map>

namespace bake::sound {
namespace {

// General MIDI numbers, from 0.
const std::map<std::string_view, Instrument> instruments = {
    {"electric-piano", {4}}, {"celesta", {8}},
    {"glockenspiel", {9}},   {"music-box", {10}},
    {"marimba", {12}},       {"accordion", {21}},
    {"guitar", {24}},        {"ukulele", {.program = 24, .bank = 8}},
    {"double-bass", {32}},   {"electric-bass", {33}},
    {"cello", {42}},         {"pizzicato", {45}},
    {"harp", {46}},          {"strings", {48}},
    {"slow-strings", {49}},  {"horn", {60}},
    {"oboe", {68}},          {"bassoon", {70}},
    {"clarinet", {71}},      {"flute", {73}},
    {"ocarina", {79}},       {"kalimba", {108}},
    {"steel-drum", {114}},   {"drums", {.bank = Instrument::drumBank}},
};

// Drums share the numbering of pitched keys: the kick, 36, is the key that toKey gives for c2.
const std::map<std::string_view, int> drums = {
    {"kick", 36},  {"rim", 37},   {"clap", 39},  {"hat", 42},    {"tambourine", 54}, {"bongo", 60},
    {"conga", 63}, {"clave", 75}, {"block", 76}, {"shaker", 82}, {"triangle", 81},
};

// The `what` is used for the message alone. The names in it come out in alphabetical order,
// because a std::map is sorted by its keys.
template <typename Value>
Value lookUp(const Where& where, const std::map<std::string_view, Value>& table, std::string_view what,
             std::string_view name) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::string known;
    for (const auto& item : table) known += fmt::format(" {}", item.first);
    throw BakeError(where, fmt::format("unknown {} '{}'; there are:{}", what, name, known));
}

}  // namespace

Instrument toInstrument(const Where& where, std::string_view name) {
    return lookUp(where, instruments, "instrument", name);
}

// Must keep the same signature as toKey, since readNotes picks one of the two through a single
// function pointer.
int toDrum(const Where& where, std::string_view name) {
    return lookUp(where, drums, "drum", name);
}

}  // namespace bake::sound
