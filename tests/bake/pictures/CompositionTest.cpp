/*
 * Bakes one-line compositions and checks where the paint lands and what colour it has. The tests
 * share shapes.svg, a 100x80 canvas with a red square, left, at 10,10,20,20 and a blue box, right,
 * at 20,20,40,20 drawn over it. Positions are compared through layout, which gives the picture's
 * size and the box of its paint, and colours through pixel. A case changes one option at a time,
 * so the failing composition printed with a check points to the rule that broke.
 */
#include "bake/pictures/Studio.h"

namespace bake {
namespace {

using Composition = Studio;

TEST_F(Composition, PutsLayersInTheirPlaces) {
    // The rectangle is far larger than its 10x10 canvas. Only the canvas may show, so the case
    // below gives 10x10 at 45,35 after the move.
    draw("spilling.svg", R"(<rect x="-50" y="-50" width="200" height="200"/>)", "-5 -5 10 10");
    draw("hidden.svg", R"(<defs><rect id="stock" width="5" height="6"/></defs>
        <g id="spare" display="none"><use id="copy" href="#stock" x="7"/></g>)");
    // Transforms apply from right to left, as in SVG: "@mirror translate(10)" first moves 10..60
    // to 20..70, then mirrors it to 30..80. A clip is measured before the transform: 0..15 keeps
    // 10..15 of the shape, which then moves to 40..45. A fit comes after it: the box of 40x20
    // turns into 20x40 and is then doubled to 40x80 and centred at x 20. Groups that are hidden or
    // only defined are drawn when named.
    const std::pair<const char*, const char*> cases[] = {
        {"shapes.svg", "10,10,50,30"},
        {"shapes.svg groups=right", "20,20,40,20"},
        {"hidden.svg groups=stock", "0,0,5,6"},
        {"hidden.svg groups=spare", "7,0,5,6"},
        {"hidden.svg groups=copy", "7,0,5,6"},
        {"@both groups=left", "10,10,20,20"},
        {"@both groups=moved", "20,20,40,20"},
        {"shapes.svg transform=\"translate(5,1) scale(.5)\"", "10,6,25,15"},
        {"shapes.svg groups=right transform=\"rotate(90 40 30)\"", "30,10,20,40"},
        {"shapes.svg transform=\"@mirror translate(10)\"", "30,10,50,30"},
        {"shapes.svg transform=translate(30) clip=0,0,15,80", "40,10,5,20"},
        {"spilling.svg transform=\"translate(50 40)\"", "45,35,10,10"},
        {"shapes.svg groups=right fit=0,0,80,80", "0,20,80,40"},
        {"shapes.svg groups=right fit=0,0,80,80 transform=rotate(90)", "20,0,40,80"},
        {"@small fit=50,0,50,80", "50,25,50,30"},
    };
    for (const auto& [composition, box] : cases) {
        bake(
            fmt::format("transform mirror \"matrix(-1 0 0 1 100 0)\"\n"
                        "look both : shapes.svg groups=left + shapes.svg groups=right\n"
                        "look small : @both fit=1,1,3,3\n"
                        "picture p.png frame=0,0,100,80 : {}",
                        composition));
        EXPECT_EQ(layout("p.png"), fmt::format("100x80 {}", box)) << composition;
    }
}

TEST_F(Composition, StacksRecoloursFadesAndErases) {
    // The .cloth rule inside the CSS comment must not be taken for the real one. The path has both
    // classes, and .trim comes later, so its blue stroke wins and stays when cloth is recoloured.
    draw("outline.svg",
         R"(<style>/* .cloth{} */ .cloth { fill : none; stroke : red } .trim{stroke:#00f}</style>
        <rect class="cloth" x="10" y="10" width="50" height="50" stroke-width="4"/>
        <path class="cloth trim" d="M0 70H100" stroke-width="4"/>)");
    // The gradient g has no stops of its own and borrows them from base, so a new cloth colour
    // must reach the dress through that link.
    draw("shaded.svg", R"svg(<style>.cloth{stop-color:#f00}</style>
        <linearGradient id="base"><stop class="cloth"/></linearGradient><linearGradient id="g" href="#base"/>
        <rect id="dress" width="100%" height="100%" fill="url(#g)"/>)svg");
    struct Case {
        const char* composition;
        int x, y;
        uint32_t colour;
    };
    // Groups are painted in the order they are named, so right,left puts red on top. Opacity fades
    // the layer as a whole: .2 of 255 is 0x33, and the colour holds only blue, with no red showing
    // through the overlap. Colours are ARGB multiplied by alpha. An erase cuts only within its own
    // look: @bitten is clear at 25,25, but green laid under it still shows there, and a layer
    // added after it covers the hole.
    const Case cases[] = {
        {"shapes.svg", 25, 25, blue},
        {"shapes.svg groups=right,left", 25, 25, red},
        {"shapes.svg + shapes.svg groups=left", 25, 25, red},
        {"shapes.svg palette=blue,green", 15, 15, green},
        {"@dyed", 15, 15, blue},
        {"@dyed palette=green", 15, 15, green},
        {"shaded.svg groups=dress palette=green", 99, 79, green},
        {"outline.svg palette=green", 10, 30, green},
        {"outline.svg palette=green", 30, 30, clear},
        {"outline.svg palette=green", 30, 70, blue},
        {"shapes.svg groups=left,right opacity=.2", 25, 25, 0x33000033},
        {"@bitten", 25, 25, clear},
        {"@bitten", 35, 25, blue},
        {"shaded.svg palette=green + @bitten", 25, 25, green},
        {"@bitten + shapes.svg groups=left", 25, 25, red},
    };
    for (const Case& test : cases) {
        bake(
            fmt::format("look dyed : shapes.svg palette=blue + shapes.svg groups=right\n"
                        "look bitten : shapes.svg + shapes.svg groups=left erase\n"
                        "picture p.png frame=canvas : {}",
                        test.composition));
        EXPECT_EQ(pixel("p.png", test.x, test.y), test.colour) << test.composition;
    }
}

TEST_F(Composition, SetsAndBracesAdvanceTogether) {
    draw("dot1.svg", R"(<rect width="1" height="1"/>)");
    draw("dot2.svg", R"(<rect width="1" height="1" fill="#00f"/>)");
    // Set members and brace values are paired, not multiplied: the first square is green with
    // dot1, the second blue with dot2. That makes two pictures, and the last line makes the third.
    bake(
        "set squares\n"
        "    shapes.svg groups=left\n"
        "    shapes.svg groups=left transform=translate(1)\n"
        "look dyed : @squares palette={green,blue}\n"
        "list %d.png\n"
        "    @dyed + dot{1..2}.svg\n"
        "    shapes.svg groups=left\n");

    EXPECT_EQ(pixel("1.png", 10, 10), green);
    EXPECT_EQ(pixel("1.png", 0, 0), 0xff000000);
    // The second square is moved by 1 and covers 11..31, so 10 is empty and 30 is still painted.
    EXPECT_EQ(pixel("2.png", 10, 10), clear);
    EXPECT_EQ(pixel("2.png", 30, 10), blue);
    EXPECT_EQ(pixel("2.png", 0, 0), blue);
    EXPECT_EQ(pixel("3.png", 10, 10), red);
}

TEST_F(Composition, EnlargesVectorsAndNotPixels) {
    draw("tiny.svg", R"(<path d="M0 0h1v2h-1z" fill="#f00"/><path d="M1 0h1v2h-1z" fill="#00f"/>)",
         "0 0 4 4");
    // Each way enlarges 20 times, which puts the border between red and blue at x 20. Pixels 18
    // and 21 must be pure; enlarging a finished 2x2 picture with smoothing would mix them.
    for (const char* entry :
         {"scale=20 : tiny.svg", "size=40x40 : tiny.svg", "frame=0,0,40,40 : tiny.svg fit=0,0,40,40",
          "frame=0,0,40,40 : tiny.svg transform=scale(20)"}) {
        bake(fmt::format("picture p.png {}", entry));
        EXPECT_EQ(pixel("p.png", 18, 20), red) << entry;
        EXPECT_EQ(pixel("p.png", 21, 20), blue) << entry;
    }
}

TEST_F(Composition, ABlurSurvivesMirroringAndTheEdgeOfAFrame) {
    draw("soft.svg", R"svg(<filter id="f"><feGaussianBlur stdDeviation="3"/></filter>
        <rect x="10" y="10" width="80" height="60" fill="#f00" filter="url(#f)"/>)svg");
    // The mirror maps x to 100 - x, so the rectangle again covers 10..90. The frame lies at least
    // 20 pixels inside it, far beyond the reach of a blur of 3, so its corners must be solid red.
    // A blur that saw only the framed part would fade there.
    bake("picture p.png frame=40,30,20,20 : soft.svg transform=\"translate(100) scale(-1 1)\"");
    EXPECT_EQ(pixel("p.png", 0, 0), red);
    EXPECT_EQ(pixel("p.png", 19, 19), red);
}

}  // namespace
}  // namespace bake
