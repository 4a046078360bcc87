/*
 * Bakes short manifests of spoken lines and measures the resulting sound: pitch by strongestHertz,
 * pace by the number of frames, and level by loudness. Each test has a Studio, and so a folder, of
 * its own.
 */
#include "Studio.h"
#include "bake/sound/Level.h"

namespace bake::sound {
namespace {

TEST(Voice, HasItsSpeakersPitchAndPaceWhateverTheirYouth) {
    Studio studio;
    studio.write("a/manifest", R"(
speaker grown slt pitch=180 lilt=0
speaker young slt pitch=260 lilt=0 youth=1.25
speaker slow  rms pitch=130 lilt=0 pace=0.6
voice grown.ogg grown "Moon"
voice young.ogg young "Moon"
voice slow.ogg  slow  "Moon"
)");
    studio.bake();

    for (const auto& [path, pitch] : {std::pair{"grown.ogg", 180}, {"young.ogg", 260}, {"slow.ogg", 130}}) {
        const Audio voice = studio.listen(path);
        // The search runs from 0.6 to 1.6 times the pitch, for 180 from 108 to 288, so neither the
        // octave below (90) nor the one above (360) can win.
        EXPECT_NEAR(strongestHertz(voice.channels[0], 0.6 * pitch, 1.6 * pitch), pitch, 0.03 * pitch) << path;
        EXPECT_NEAR(loudness(voice), voiceTarget.loudness, 0.5) << path;
    }
    const double grown = studio.listen("grown.ogg").frames();
    EXPECT_NEAR(studio.listen("young.ogg").frames() / grown, 1, 0.12);
    EXPECT_GT(studio.listen("slow.ogg").frames() / grown, 1.25);
}

TEST(Voice, RisesOnAStarredWordOnly) {
    Studio studio;
    studio.write("a/manifest", "speaker ann slt pitch=200 lilt=0\nvoice line.ogg ann \"*Moon on my own\"");
    studio.bake();
    const Audio line = studio.listen("line.ogg");

    // The first window falls on the starred word, the second later in the line, where the pitch
    // must be back at 200.
    EXPECT_GT(strongestHertz(excerpt(line, 0.08, 0.2), 150, 330), 235);
    EXPECT_NEAR(strongestHertz(excerpt(line, 0.55, 0.75), 150, 330), 200, 6);
}

TEST(Voice, SaysAWordAsItIsToldToAndBakesAgainWhenThatChanges) {
    Studio studio;
    studio.write("a/manifest", "speaker ann slt\nvoice line.ogg ann \"*Mei!\"\n");
    studio.bake();
    const size_t guessed = studio.listen("line.ogg").frames();

    // The line in a/manifest stays untouched, so it grows longer only if a pronunciation from
    // another folder makes it bake again.
    studio.write("b/manifest", "pronounce Mei m ey1 m ey0 m ey0 m ey0 m ey0");
    studio.bake();
    EXPECT_GT(studio.listen("line.ogg").frames(), 1.5 * guessed);
}

}  // namespace
}  // namespace bake::sound
