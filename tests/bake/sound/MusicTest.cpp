/*
 * Covers music in two stages: reading a score into timed notes, and baking one into sound. The
 * Score tests need no audio; they turn notes into short texts and compare keys and seconds. The
 * Music tests bake a small tune and measure it at the times that its tempo and steps imply.
 */
#include <fmt/format.h>

#include "Studio.h"
#include "bake/sound/Level.h"
#include "bake/sound/Score.h"

namespace bake::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Score scoreOf(std::string_view text) {
    const support::TempFolder folder;
    // The score is read completely before the folder goes out of scope, and the file's name is the
    // one that complaints start with.
    return readScore(folder.write("tune.score", text));
}

/// Each note as "key start-end".
std::vector<std::string> notesOf(const Part& part) {
    std::vector<std::string> notes;
    for (const Note& note : part.performance.notes) {
        // Six significant digits hide the rounding of sums such as 3 + 0.3, so times can be
        // compared as text.
        notes.push_back(fmt::format("{} {:g}-{:g}", note.key, note.start, note.start + note.length));
    }
    return notes;
}

TEST(Score, PlacesNotesHoldsRestsAndDividedStepsInTime) {
    // A bar lasts 2 seconds, and swing splits a beat into steps of 0.6 and 0.4. The silent section
    // fills the first bar, so the phrase starts at 2. The pair joined by a comma shares the step
    // from 3 to 3.6, the pair joined by a plus sounds together, and the dashes hold it to 5. With
    // octave=1, c4 becomes 72 instead of 60.
    const Score score = scoreOf(R"(
time tempo=60 beats=2 division=2 swing=0.6
part tune flute hold=1 octave=1
phrase call
    c4 . bb3,b3 f#4+a4 | - - . . |
section silent
    chords C |
section sung
    chords C | C |
    tune   @call
)");
    EXPECT_DOUBLE_EQ(score.seconds, 6);
    EXPECT_THAT(notesOf(score.parts[0]),
                ElementsAre("72 2-2.6", "70 3-3.3", "71 3.3-3.6", "78 3.6-5", "81 3.6-5"));
}

TEST(Score, RepeatsAPatternOverTheChordsAsTheyChange) {
    // Steps last a second and the pattern of one bar serves both. Two chords in a bar take half of
    // it each. Degrees count from the chord's root at or above low: over Am, 1 is 45 and 10 is the
    // third an octave higher, 60; E flat must rise to 51, since 39 lies below e2. An x plays the
    // whole chord within the octave from c4, listed in the chord's order and not by pitch.
    const Score score = scoreOf(R"(
time tempo=60 beats=2 division=1
part bass cello low=e2 hold=1
part comp harp low=c4 hold=1
section only
    chords Am | Eb G7 |
    bass   1 10 |
    comp   . x |
)");
    EXPECT_THAT(notesOf(score.parts[0]), ElementsAre("45 0-1", "60 1-2", "51 2-3", "59 3-4"));
    EXPECT_THAT(notesOf(score.parts[1]),
                ElementsAre("69 1-2", "60 1-2", "64 1-2", "67 3-4", "71 3-4", "62 3-4", "65 3-4"));
}

TEST(Score, NamesTheLineOfAFault) {
    const std::string start =
        "time beats=2 division=1\npart tune flute\nsection verse\n  chords C | F | G |\n";
    const std::pair<std::string, std::string> cases[] = {
        {"  tune c4 d4 e4 |", ":5: the bar 'c4 d4 e4' has 3 steps instead of 2"},
        {"  tune c4 d4", ":5: the last bar is not closed"},
        {"  tune c4 - | d4 - |", ":3: the 2 bars of 'tune' do not fill the 3 of 'verse'"},
        {"  tune . - |", ":5: a dash has no note to hold"},
        {"  tune h4 . |", ":5: 'h4' is not a note"},
        {"  tune 2 . |", ":5: '2' is not a degree"},
        {"  tune @chorus", ":5: unknown phrase '@chorus'"},
        {"  tuba c4 . |", ":5: unknown part 'tuba'"},
        {"  chords Cx |", ":5: 'Cx' is not a chord"},
        {"part hum kazoo", ":5: unknown instrument 'kazoo'"},
        {"", ": 'tune' never plays"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { scoreOf(start + line); },
                    testing::ThrowsMessage<BakeError>(HasSubstr("tune.score" + complaint)));
    }
}

TEST(Music, SoundsItsNotesOnTimeAndCarriesTheLastOneOverTheSeam) {
    Studio studio;
    studio.write("a/manifest", "music tune.ogg tune.score");
    // Steps last half a second, and hold=1.5 stretches a note to 0.75. The last one starts at 1.5
    // and would end at 2.25, so a quarter second of it belongs at the start.
    studio.write("a/tune.score", R"(
time tempo=120 beats=4 division=1
part tune flute hold=1.5 reverb=0
section only
    chords A |
    tune   . . a4 e5 |
)");
    studio.bake();
    const Audio music = studio.listen("tune.ogg");

    // The loop is exactly one bar long; the overhanging note must not lengthen it.
    ASSERT_EQ(music.frames(), toFrames(2));
    EXPECT_NEAR(loudness(music), musicTarget.loudness, 0.5);
    EXPECT_LT(decibels(excerpt(music, 0.85, 0.98)), decibels(excerpt(music, 1.1, 1.4)) - 25);
    EXPECT_NEAR(strongestHertz(excerpt(music, 1.1, 1.4), 300, 800), 440, 8);
    // The score has a rest here, so the 659 Hz of e5 can only be the carried end of the last note.
    EXPECT_NEAR(strongestHertz(excerpt(music, 0, 0.2), 300, 800), 659, 10);
    EXPECT_NEAR(decibels(excerpt(music, 0, 0.02)), decibels(excerpt(music, 1.98, 2)), 3);
}

TEST(Music, BalancesPartsByTheirLevelWhateverTheInstrument) {
    Studio studio;
    studio.write("a/manifest", "music tune.ogg tune.score");
    // Both parts play the same pitch one after the other, which leaves the instrument and the
    // level as the differences between them.
    studio.write("a/tune.score", R"(
time tempo=60 beats=4 division=1
part loud harp reverb=0
part soft oboe reverb=0 level=-10
section only
    chords C |
    soft   c6 . . . |
    loud   . . c6 . |
)");
    studio.bake();
    const Audio music = studio.listen("tune.ogg");
    const auto loudnessOf = [&](double from, double to) {
        Audio passage;
        for (const Samples& side : music.channels) {
            passage.channels.emplace_back(side.begin() + toFrames(from), side.begin() + toFrames(to));
        }
        return loudness(passage);
    };
    // The harp enters at 2, so the first passage holds the oboe's note and the second the harp's.
    // They should differ by the 10 dB of the oboe's level and not by how loud the instruments are
    // by nature.
    EXPECT_NEAR(loudnessOf(1.8, 4) - loudnessOf(0, 1.8), 10, 1.5);
}

}  // namespace
}  // namespace bake::sound
