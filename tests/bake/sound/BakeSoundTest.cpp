/*
 * Runs whole sound bakes from manifests to encoded files and looks at the results: formats, the
 * list of keys, repeatable bytes and complaints. Recipes and speakers may stand in another area
 * than the entry that uses them, so the tests spread their sources over the areas a and b. A
 * Studio holds one set of sources and outputs; tests that compare bakes or try several mistakes
 * use more than one.
 */
#include "Studio.h"

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(BakeSound, BakesOneAreaInTheFormatsOfItsPathsButListsEveryKey) {
    Studio studio;
    // The file name has spaces and an ampersand, so it needs quotes here and must come through
    // unchanged in the output and in the list of keys. The recipe pop is defined in area b, which
    // is not selected below.
    studio.write("a/manifest",
                 "effect \"on & off.mp3\" key=ui.on,ui.list.1\n  @pop\neffect plain.ogg\n  @pop");
    studio.write("b/manifest", "recipe pop\n  tone 500\neffect other.ogg key=spa.pop\n  @pop");
    studio.bake({"sound/a"});

    // The format also carries the container and other flags; the mask leaves the codec alone.
    EXPECT_EQ(studio.open("on & off.mp3").format() & SF_FORMAT_SUBMASK, SF_FORMAT_MPEG_LAYER_III);
    EXPECT_EQ(studio.open("plain.ogg").format() & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS);
    // No bytes means that the sound of the other area was not made, yet its key must be in the
    // list below.
    EXPECT_EQ(studio.bytes("other.ogg"), "");
    EXPECT_EQ(
        nlohmann::json::parse(studio.bytes("database/sounds.json")),
        (nlohmann::json{{"ui.on", "on & off.mp3"}, {"ui.list.1", "on & off.mp3"}, {"spa.pop", "other.ogg"}}));
}

TEST(BakeSound, GivesTheSameBytesOnAnyThreadsAndFollowsChangesToWhatAnEntryUses) {
    // One digit changes a note in the score, the speaker's pitch (240 or 250) and the noise of the
    // recipe (4000 or 5000). The manifest of area a, which orders the sounds, stays the same, so a
    // second bake must notice changes in what its entries refer to.
    const auto writeSources = [](Studio& studio, const std::string& octave) {
        studio.write("a/manifest", R"(
music tune.ogg tune.score
voice first.ogg ann "Splash"
voice second.ogg ann "Fresh fish"
effect fizz.mp3
    @fizz
)");
        studio.write("a/tune.score",
                     "time beats=1\npart p flute\nsection s\n  chords C |\n  p . c" + octave + " |");
        studio.write("b/manifest", "speaker ann slt pitch=2" + octave + "0\nrecipe fizz\n  noise " + octave +
                                       "000 times=5 scatter=0.2 vary=1");
    };
    Studio edited;
    writeSources(edited, "4");
    edited.bake();
    writeSources(edited, "5");
    edited.bake();

    Studio fresh;
    writeSources(fresh, "5");
    // Starts without any earlier output and with another number of threads, so equal bytes show
    // that neither matters.
    fresh.bake({}, 4);

    for (const char* path : {"tune.ogg", "first.ogg", "second.ogg", "fizz.mp3"}) {
        // Two missing or silent files would also be equal, so the sound must be audible first.
        EXPECT_GT(peak(fresh.listen(path)), 0.05) << path;
        // A plain comparison keeps a failure from printing whole sound files.
        EXPECT_TRUE(edited.bytes(path) == fresh.bytes(path)) << path;
    }
}

TEST(BakeSound, StopsAtAFaultNamingItsLineAndEntry) {
    struct Case {
        std::string manifest, place, entry, complaint;
    };
    // Where two entries clash, the later one is named. A mistake inside a score is placed in the
    // score, but the message still names the sound that asked for it.
    const Case cases[] = {
        {"voice x.ogg bob Hello", "manifest:1", "x.ogg", "unknown speaker 'bob'"},
        {"speaker ann slt\nvoice x.ogg ann \"...\"", "manifest:2", "x.ogg", "silent"},
        {"speaker ann slt\nspeaker ann rms", "manifest:2", "ann", "already defined"},
        {"pronounce Mei m qq1", "manifest:1", "qq1", "unknown phone"},
        {"effect x.ogg\n  notes kazoo c4", "manifest:2", "x.ogg", "unknown instrument 'kazoo'"},
        {"effect x.ogg\n  tone 400 fro=1", "manifest:2", "x.ogg", "unknown option 'fro'"},
        {"effect x.ogg\n  tone 400>0", "manifest:2", "x.ogg", "0 is not between"},
        {"effect x.ogg\n  @pop", "manifest:2", "x.ogg", "unknown recipe 'pop'"},
        {"effect x.ogg", "manifest:1", "x.ogg", "silent"},
        {"effect x.mp3 loop=1\n  tone 400", "manifest:1", "x.mp3", "a loop cannot be MP3"},
        {"effect x.ogg\n  tone 400\neffect x.ogg\n  tone 500", "manifest:3", "x.ogg", "already made by"},
        {"effect x.ogg key=k\n  tone 400\neffect y.ogg key=k\n  tone 500", "manifest:3", "y.ogg",
         "already taken"},
        {"music x.ogg broken.score", "broken.score:2", "x.ogg", "unknown keyword 'prat'"},
        {"song x.ogg", "manifest:1", "x.ogg", "unknown keyword 'song'"},
    };
    for (const Case& fault : cases) {
        // A new Studio for each case keeps definitions and outputs of the one before from causing
        // clashes.
        Studio studio;
        studio.write("a/manifest", fault.manifest);
        studio.write("a/broken.score", "time tempo=90\nprat tune flute");
        EXPECT_THAT(studio.fault(),
                    AllOf(HasSubstr(fault.place), HasSubstr(fault.entry), HasSubstr(fault.complaint)));
    }
}

}  // namespace
}  // namespace bake::sound
