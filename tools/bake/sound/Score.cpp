/*
 * Turns the entries of a score file into parts with timed notes. One ScoreReader takes the entries
 * in file order and gathers metre, parts, staves, phrases and chords; its finish then makes the
 * notes from them. Order matters: a section accepts lines only for parts already read, and is
 * given just the phrases that came before it. A time line may stand anywhere, since steps become
 * seconds only at the end.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/Arguments.h"
#include "bake/sound/Staff.h"

namespace bake::sound {
namespace {

class ScoreReader {
public:
    void read(const Entry& entry) {
        const std::string& keyword = entry.head.words.front();
        Arguments arguments(entry.head);
        if (keyword == "phrase") {
            readPhrase(arguments.word("the phrase's name"), entry);
        } else if (keyword == "section") {
            readSection(arguments.word("the section's name"), entry);
        } else if (!entry.body.empty()) {
            // Tested before the remaining keywords, so an unknown keyword with indented lines gets
            // this message, not the one about the keyword.
            throw BakeError(entry.body.front().where, "only a phrase or a section has indented lines");
        } else if (keyword == "time") {
            readTime(arguments);
        } else if (keyword == "part") {
            readPart(arguments);
        } else {
            throw BakeError(entry.head.where, fmt::format("unknown keyword '{}'", keyword));
        }
        arguments.finish();
    }

    Score finish(const Where& where) {
        if (m_chords.empty()) throw BakeError(where, "the score has no section");
        for (Part& part : m_parts) {
            // The staff is there for each part, as readPart adds both or throws. A part with
            // nothing but rests, or with no bars at all, comes out empty and is refused.
            part.performance.notes = m_staves.at(part.name).notes(m_metre, m_chords);
            if (part.performance.notes.empty())
                throw BakeError(where, fmt::format("'{}' never plays", part.name));
        }
        // Counts the bars alone, not the ringing of the last notes. With 2 steps to a beat and a
        // tempo of 120, 8 bars of 8 steps end at step 64, which is beat 32, or 16 seconds.
        return {.seconds = m_metre.secondsAt(m_chords.size() * m_metre.steps()), .parts = m_parts};
    }

private:
    void readTime(Arguments& arguments) {
        // An option left out keeps the value so far, so a second time line changes just what it
        // names, but for the whole score.
        m_metre.tempo = arguments.number("tempo", {30, 300}).value_or(m_metre.tempo);
        m_metre.beats = arguments.number("beats", {1, 12}).value_or(m_metre.beats);
        m_metre.division = arguments.number("division", {1, 4}).value_or(m_metre.division);
        m_metre.swing = arguments.number("swing", {0.5, 0.75}).value_or(m_metre.swing);
    }

    void readPart(Arguments& arguments) {
        const Where& where = arguments.where();
        Part part{.name = arguments.word("the part's name")};
        Performance& performance = part.performance;
        performance.instrument = toInstrument(where, arguments.word("the instrument"));
        performance.pan = arguments.number("pan", {-1, 1}).value_or(performance.pan);
        performance.reverb = arguments.number("reverb", {0, 1}).value_or(performance.reverb);
        part.level = arguments.number("level", {-40, 10}).value_or(part.level);

        Staff staff{.isDrums = performance.instrument.isDrums()};
        if (const auto low = arguments.text("low")) staff.low = toKey(where, *low);
        staff.octave = arguments.number("octave", {-3, 3}).value_or(staff.octave);
        staff.hold = arguments.number("hold", {0.1, 8}).value_or(staff.hold);
        // The map refuses a name it already holds, which keeps duplicates out of m_parts too. That
        // list preserves the order of the file, which the map does not.
        if (!m_staves.emplace(part.name, staff).second) {
            throw BakeError(where, fmt::format("there is already a part '{}'", part.name));
        }
        m_parts.push_back(part);
    }

    void readPhrase(const std::string& name, const Entry& entry) {
        Bars bars;
        for (const Line& line : entry.body) appendBars(bars, line, 0, m_phrases);
        if (!m_phrases.emplace(name, bars).second) {
            throw BakeError(entry.head.where, fmt::format("there is already a phrase '{}'", name));
        }
    }

    void readSection(const std::string& name, const Entry& entry) {
        std::map<std::string, Bars> lines;
        for (const Line& line : entry.body) {
            const std::string& part = line.words.front();
            if (part != "chords" && !m_staves.contains(part)) {
                throw BakeError(line.where, fmt::format("unknown part '{}'", part));
            }
            // Several lines for one part within a section run on into the same list of bars.
            appendBars(lines[part], line, 1, m_phrases);
        }

        // Copied before the erase destroys it, so that the loop below meets parts alone. If the
        // section has no such line, the brackets create an empty list, which the next check
        // refuses.
        const Bars chords = lines["chords"];
        lines.erase("chords");
        if (chords.empty())
            throw BakeError(entry.head.where, fmt::format("section '{}' has no chords", name));
        for (const auto& [part, bars] : lines) {
            // The test for empty must come first, as a remainder by zero is undefined. Under 4
            // bars of chords, 1, 2 or 4 bars fit, but 3 or 8 do not.
            if (bars.empty() || chords.size() % bars.size() != 0) {
                throw BakeError(entry.head.where,
                                fmt::format("the {} bars of '{}' do not fill the {} of '{}'", bars.size(),
                                            part, chords.size(), name));
            }
            for (size_t i = 0; i < chords.size(); ++i) {
                // Here m_chords still holds the earlier sections alone, so its size is the number
                // of this section's first bar; the new chords may be added only afterwards. After
                // 8 bars, a line of 2 bars under 4 bars of chords fills bars 8 to 11 with its bars
                // 0, 1, 0, 1.
                m_staves.at(part).bars[m_chords.size() + i] = bars[i % bars.size()];
            }
        }
        for (const Bar& bar : chords) {
            std::vector<Chord>& inBar = m_chords.emplace_back();
            for (const std::string& symbol : bar.words) inBar.emplace_back(bar.where, symbol);
        }
    }

    Metre m_metre;
    std::vector<Part> m_parts;
    std::map<std::string, Staff> m_staves;
    Phrases m_phrases;
    Progression m_chords;
};

}  // namespace

Score readScore(const std::filesystem::path& file) {
    ScoreReader reader;
    for (const Entry& entry : readEntries(file)) reader.read(entry);
    return reader.finish({file});
}

}  // namespace bake::sound
