/*
 * Bakes short effects and measures the decoded sound: length, pitch, level and the seam of loops.
 * Manifest options give times in seconds and levels in decibels, and the expected values follow
 * from them by arithmetic, with tolerances for synthesis and lossy coding.
 */
#include "Studio.h"
#include "bake/sound/Level.h"

namespace bake::sound {
namespace {

TEST(Effect, GlidesAndRepeatsAsWrittenWithoutSilenceOrClicksAtItsEnds) {
    Studio studio;
    studio.write("a/manifest", R"(
effect whoop.ogg
    tone 300>1200 at=0.5 for=0.4 release=0.001 times=2 every=0.6
)");
    studio.bake();
    const Audio whoop = studio.listen("whoop.ogg");

    // The half second before the first tone is cut off: the second starts 0.6 after the first and
    // lasts 0.4, which makes 1 second.
    EXPECT_NEAR(whoop.frames(), toFrames(1), toFrames(0.005));
    // The glide moves by equal ratios, so halfway from 300 to 1200 it is at 600, where a straight
    // line would give 750. Three quarters through the second tone it is at 300 x 4^0.75, about
    // 849.
    EXPECT_NEAR(strongestHertz(excerpt(whoop, 0.18, 0.22), 200, 1500), 600, 25);
    EXPECT_LT(decibels(excerpt(whoop, 0.45, 0.55)), -60);
    EXPECT_NEAR(strongestHertz(excerpt(whoop, 0.88, 0.92), 200, 1500), 849, 35);
    EXPECT_LT(decibels(Excerpt(whoop.channels[0]).last(50)), decibels(excerpt(whoop, 0.8, 0.9)) - 20);
}

TEST(Effect, IsLevelledButNeverPastTheCeiling) {
    Studio studio;
    // A layer's own level only matters against other layers, so -50 and 20 both end at the target,
    // while level=-6 on the entry shifts the result. In the tick the short loud tone reaches the
    // ceiling before the whole is loud enough.
    studio.write("a/manifest", R"(
effect faint.mp3
    tone 1000 for=1 release=0.01 level=-50
effect lowered.ogg level=-6
    tone 1000 for=1 release=0.01 level=20
effect tick.ogg
    tone 1000 for=0.004 attack=0.001
    tone 1000 for=0.1 level=-40
)");
    studio.bake();

    // A steady sine of 1 kHz in both speakers is 3 dB louder than its power in one.
    EXPECT_NEAR(decibels(excerpt(studio.listen("faint.mp3"), 0.1, 0.9)), effectTarget.loudness - 3, 0.5);
    EXPECT_NEAR(decibels(excerpt(studio.listen("lowered.ogg"), 0.1, 0.9)), effectTarget.loudness - 9, 0.5);
    EXPECT_NEAR(peak(studio.listen("tick.ogg")), fromDecibels(effectTarget.ceiling), 0.06);
}

TEST(Effect, LoopsWithoutAJumpOrADipAtTheSeam) {
    Studio studio;
    studio.write("a/manifest", R"(
effect hum.ogg loop=0.5
    tone 101 at=0.4 for=0.2 release=0.05
effect hiss.ogg loop=1
    noise 3000 q=0.5 for=1.2 attack=0.2 release=0.2
)");
    studio.bake();

    const Audio hum = studio.listen("hum.ogg");
    ASSERT_EQ(hum.frames(), toFrames(0.5));
    // Without this, two silent ends would pass the next check.
    EXPECT_GT(hum.channels[0].back(), 0.3 * peak(hum));
    EXPECT_NEAR(hum.channels[0].front(), hum.channels[0].back(), 0.05 * peak(hum));

    const Audio hiss = studio.listen("hiss.ogg");
    // The release, from 1.0 to 1.2, folds over the attack at the start. Three windows lie in that
    // overlap and one just before the seam.
    for (const double start : {0.0, 0.075, 0.15, 0.95}) {
        EXPECT_NEAR(decibels(excerpt(hiss, start, start + 0.05)), decibels(excerpt(hiss, 0.3, 0.9)), 1.5)
            << start;
    }
}

}  // namespace
}  // namespace bake::sound
