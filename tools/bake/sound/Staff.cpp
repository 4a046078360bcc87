/*
 * Turns the written bars of one part into notes with keys, times and velocities. Staff::notes
 * first has the bars cut into strokes, timed in steps from the start of the score, then finds the
 * chord under each stroke and the keys it asks for. Steps become seconds last, through the metre,
 * so that swing moves starts and ends alike.
 */
#include "bake/sound/Staff.h"

#include <fmt/format.h>

#include <cctype>

#include "bake/sound/Dice.h"

namespace bake::sound {
namespace {

/// A word of a bar, or a piece of one that commas divide. Times are in steps from the start of the score.
struct Stroke {
    // Points into the staff's own map, so the staff must outlive the stroke unchanged.
    const Bar* bar;
    std::string text;
    double start;
    double end;
};

/// The strokes that sound, each lengthened by the dashes after it.
std::vector<Stroke> strokesOf(const Staff& staff, int steps) {
    std::vector<Stroke> strokes;
    for (const auto& [number, bar] : staff.bars) {
        if (std::ssize(bar.words) != steps) {
            throw BakeError(bar.where, fmt::format("the bar '{}' has {} steps instead of {}",
                                                   fmt::join(bar.words, " "), bar.words.size(), steps));
        }
        for (int step = 0; step < steps; ++step) {
            const std::vector<std::string> pieces = split(bar.words[step], ',');
            const auto timeOf = [&, number = number](double piece) {
                // With 8 steps to a bar, the second of two pieces in step 2 of bar 1 starts at 8 +
                // 2 + 1/2 = 10.5.
                return number * steps + step + piece / pieces.size();
            };
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (pieces[i] == "-") {
                    // The last stroke must end exactly where the dash begins, so a dash may hold a
                    // note across a bar line but not after a rest. Exact comparison works because
                    // both times come from the same formula, and the last piece of a step ends on
                    // a whole number.
                    if (strokes.empty() || strokes.back().end != timeOf(i)) {
                        throw BakeError(bar.where, "a dash has no note to hold");
                    }
                    strokes.back().end = timeOf(i + 1);
                } else if (pieces[i] != ".") {
                    strokes.push_back(
                        {.bar = &bar, .text = pieces[i], .start = timeOf(i), .end = timeOf(i + 1)});
                }
            }
        }
    }
    return strokes;
}

std::vector<int> keysOf(const Staff& staff, const Stroke& stroke, const Chord& chord) {
    if (stroke.text == "x" && !staff.isDrums) return chord.voicing(staff.low);
    const Where& where = stroke.bar->where;
    std::vector<int> keys;
    for (const std::string& name : split(stroke.text, '+')) {
        if (staff.isDrums) {
            keys.push_back(toDrum(where, name));
        } else if (std::isdigit(static_cast<unsigned char>(name[0]))) {
            keys.push_back(chord.degree(where, name, staff.low));
        } else {
            // The octave shift applies to named notes alone; voicings and degrees are placed by
            // the staff's lowest key instead.
            keys.push_back(toKey(where, name) + 12 * staff.octave);
        }
    }
    return keys;
}

/// A player leans on the first beat of a bar, and less on the others.
int accentAt(double step, const Metre& metre) {
    // With 4 beats of 2 steps, step 8 opens a bar and gets 90, step 10 falls on a beat and gets
    // 83, and step 11 gets 75.
    if (std::fmod(step, metre.steps()) == 0) return 90;
    return std::fmod(step, metre.division) == 0 ? 83 : 75;
}

}  // namespace

double Metre::secondsAt(double step) const {
    double beat = 0;
    const double within = std::modf(step / division, &beat);
    // Stretches the first half of the beat to the swing's share and squeezes the second into the
    // remainder, so whole beats stay put. At 2 steps to a beat, swing 0.6 and tempo 120, step 3 is
    // beat 1.5, becomes 1.6 and sounds at 0.8 seconds.
    const double swung = within < 0.5 ? 2 * within * swing : 1 - 2 * (1 - within) * (1 - swing);
    return (beat + swung) * 60 / tempo;
}

std::vector<Note> Staff::notes(const Metre& metre, const Progression& chords) const {
    Dice dice(low + bars.size());
    std::vector<Note> all;
    for (const Stroke& stroke : strokesOf(*this, metre.steps())) {
        const std::vector<Chord>& inBar = chords.at(stroke.start / metre.steps());
        // Both indices are rounded down. At 8 steps to a bar, a stroke at step 13 lies in bar 1,
        // and 5 * 2 / 8 = 1.25 picks the second of two chords. A held stroke keeps the chord it
        // began on.
        const Chord& chord = inBar.at(std::fmod(stroke.start, metre.steps()) * inBar.size() / metre.steps());
        const double start = metre.secondsAt(stroke.start);
        for (const int key : keysOf(*this, stroke, chord)) {
            all.push_back(
                {.start = start,
                 .length = (metre.secondsAt(stroke.end) - start) * hold,
                 .key = key,
                 .velocity = accentAt(stroke.start, metre) + static_cast<int>(dice.between(-4, 4))});
        }
    }
    return all;
}

}  // namespace bake::sound
