/*
 * Lays out the ten pages of the make-up bench as one object. A record comes either from item(),
 * with its place and size written out, or from a record declared above it: second() keeps the
 * rectangle and takes image 2, and onPage8() carries page 7 over to page 8. Members are built in
 * the order of their declaration, so a copy must stay below its source. makeup_bench() hands out
 * the bench that belongs to the run.
 */
#pragma once

#include "catalogue/BenchTable.h"

namespace catalogue {

struct MakeupBench : BenchTable {
    MakeupBench() : BenchTable("images/makeup/bench/") {}

    // clang-format off
    BenchItemRecord _1_0_a = item({50, 85}, 38, {248, 114}, "page1/comb/1", 28);
    // The pair holds the phone's x and the tablet's, here 318 and 408; the y and the size serve
    // both. The last number is how many icons the sidebar offers.
    BenchItemRecord _1_1_a = item({318, 408}, 46, {261, 112}, "page1/pupil_box/1", 12);

    BenchItemRecord _2_0_a = item({40, 58}, 273, {99, 102}, "page2/tampon/1");
    // This piece has a rectangle of its own, so second() would not do: it is 142 by 186 against 99
    // by 102, and starts 13 points lower.
    BenchItemRecord _2_0_b = item({-11, 0}, 260, {142, 186}, "page2/tampon/2");
    // The copy keeps the corner, the size and the 4 icons; its image alone changes, to
    // page2/pencil1/2.png.
    BenchItemRecord _2_1_a = item({131, 163}, 23, {55, 269}, "page2/pencil1/1", 4), _2_1_b = second(_2_1_a);
    // Without a count, numItems is 0 and iconFormat stays empty, so on this page pencil1 alone
    // carries icons.
    BenchItemRecord _2_2_a = item({239, 293}, 23, {55, 269}, "page2/pencil2/1"), _2_2_b = second(_2_2_a);
    BenchItemRecord _2_3_a = item({352, 429}, 23, {55, 269}, "page2/pencil3/1"), _2_3_b = second(_2_3_a);
    BenchItemRecord _2_4_a = item({461, 559}, 23, {55, 269}, "page2/pencil4/1"), _2_4_b = second(_2_4_a);

    BenchItemRecord _3_0_a = item({40, 58}, 273, {99, 102}, "page3/tampon/1");
    BenchItemRecord _3_0_b = item({-11, 0}, 260, {142, 186}, "page3/tampon/2");
    BenchItemRecord _3_1_a = item({98, 127}, 20, {90, 329}, "page3/bottle/1", 4);
    // The open bottle is drawn from two pieces in a folder of its own, which gives them another
    // format than the closed one. This piece reaches up to 20 + 197 = 217 and the next starts at
    // 153, so they overlap by 64 points.
    BenchItemRecord _3_1_b = item({102, 131}, 20, {82, 197}, "page3/bottle/open/1");
    BenchItemRecord _3_1_c = item({120, 149}, 153, {44, 189}, "page3/bottle/open/2");
    BenchItemRecord _3_2_a = item({177, 224}, 19, {109, 240}, "page3/pen1/1"), _3_2_b = second(_3_2_a);
    BenchItemRecord _3_3_a = item({265, 329}, 20, {109, 240}, "page3/pen2/1"), _3_3_b = second(_3_3_a);
    BenchItemRecord _3_4_a = item({351, 433}, 20, {109, 240}, "page3/pen3/1"), _3_4_b = second(_3_4_a);
    BenchItemRecord _3_5_a = item({435, 533}, 19, {109, 240}, "page3/pen4/1"), _3_5_b = second(_3_5_a);

    BenchItemRecord _4_0_a = item({40, 58}, 273, {99, 102}, "page4/tampon/1");
    BenchItemRecord _4_0_b = item({-11, 0}, 260, {142, 186}, "page4/tampon/2");
    BenchItemRecord _4_1_a = item({61, 100}, 56, {264, 271}, "page4/box1/1");
    BenchItemRecord _4_2_a = item({271, 335}, 52, {91, 90}, "page4/p1/1", 16), _4_2_b = second(_4_2_a);
    BenchItemRecord _4_3_a = item({404, 500}, 65, {147, 174}, "page4/box2/1");
    BenchItemRecord _4_4_a = item({487, 595}, 50, {96, 98}, "page4/p2/1"), _4_4_b = second(_4_4_a);

    BenchItemRecord _5_0_a = item({40, 58}, 273, {99, 102}, "page5/tampon/1");
    BenchItemRecord _5_0_b = item({-11, 0}, 260, {142, 186}, "page5/tampon/2");
    BenchItemRecord _5_1_a = item({121, 153}, 62, {71, 246}, "page5/mascara_bottle/1");
    BenchItemRecord _5_2_a = item({210, 260}, 62, {71, 246}, "page5/P1/1", 4), _5_2_b = second(_5_2_a);
    BenchItemRecord _5_3_a = item({290, 356}, 61, {71, 246}, "page5/P2/1"), _5_3_b = second(_5_3_a);
    BenchItemRecord _5_4_a = item({363, 443}, 62, {71, 246}, "page5/P3/1"), _5_4_b = second(_5_4_a);
    BenchItemRecord _5_5_a = item({439, 535}, 62, {71, 246}, "page5/P4/1"), _5_5_b = second(_5_5_a);

    // The tampon has slot 1 on this page, behind blush1, while on pages 2 to 5, 7 and 8 it has
    // slot 0. Code that looks it up by slot has to allow for that.
    BenchItemRecord _6_0_a = item({14, 31}, 56, {133, 167}, "page6/blush1/1", 4), _6_0_b = second(_6_0_a);
    BenchItemRecord _6_1_a = item({40, 58}, 273, {99, 102}, "page6/tampon/1");
    BenchItemRecord _6_1_b = item({-11, 0}, 260, {142, 186}, "page6/tampon/2");
    BenchItemRecord _6_2_a = item({126, 165}, 56, {133, 167}, "page6/blush2/1"), _6_2_b = second(_6_2_a);
    BenchItemRecord _6_3_a = item({248, 312}, 56, {133, 167}, "page6/blush3/1"), _6_3_b = second(_6_3_a);
    BenchItemRecord _6_4_a = item({367, 454}, 56, {133, 167}, "page6/blush4/1"), _6_4_b = second(_6_4_a);
    BenchItemRecord _6_5_a = item({483, 594}, 56, {133, 167}, "page6/star/1"), _6_5_b = second(_6_5_a);

    BenchItemRecord _7_0_a = item({31, 48}, 273, {99, 102}, "page7/tampon/1");
    BenchItemRecord _7_0_b = item({-11, 0}, 263, {132, 183}, "page7/tampon/2");
    // Seven lipsticks share slot 1, two letters each: a and b are the first, m and n the seventh.
    // Here c is therefore another lipstick at rest and not a third piece. In
    // page7/lipstick1/1/1.png second() changes the file name and not the folder "/1/", because it
    // looks for "/1.png".
    BenchItemRecord _7_1_a = item({88, 113}, 37, {64, 245}, "page7/lipstick1/1/1"), _7_1_b = second(_7_1_a);
    BenchItemRecord _7_1_c = item({152, 189}, 37, {64, 245}, "page7/lipstick1/2/1"), _7_1_d = second(_7_1_c);
    BenchItemRecord _7_1_e = item({216, 266}, 37, {64, 245}, "page7/lipstick1/3/1"), _7_1_f = second(_7_1_e);
    BenchItemRecord _7_1_g = item({279, 342}, 37, {64, 245}, "page7/lipstick1/4/1"), _7_1_h = second(_7_1_g);
    BenchItemRecord _7_1_i = item({343, 419}, 37, {64, 245}, "page7/lipstick1/5/1"), _7_1_j = second(_7_1_i);
    BenchItemRecord _7_1_k = item({407, 495}, 37, {64, 245}, "page7/lipstick1/6/1"), _7_1_l = second(_7_1_k);
    BenchItemRecord _7_1_m = item({471, 572}, 37, {64, 245}, "page7/lipstick1/7/1"), _7_1_n = second(_7_1_m);
    BenchItemRecord _7_2_a = item({534, 648}, 37, {64, 245}, "page7/star/1"), _7_2_b = second(_7_2_a);

    // Page 8 copies the records as they stand during construction. A focus point written to a page
    // 7 record later does not reach its twin here.
    BenchItemRecord _8_0_a = onPage8(_7_0_a);
    BenchItemRecord _8_0_b = onPage8(_7_0_b);
    BenchItemRecord _8_1_a = onPage8(_7_1_a), _8_1_b = onPage8(_7_1_b);
    BenchItemRecord _8_1_c = onPage8(_7_1_c), _8_1_d = onPage8(_7_1_d);
    BenchItemRecord _8_1_e = onPage8(_7_1_e), _8_1_f = onPage8(_7_1_f);
    BenchItemRecord _8_1_g = onPage8(_7_1_g), _8_1_h = onPage8(_7_1_h);
    BenchItemRecord _8_1_i = onPage8(_7_1_i), _8_1_j = onPage8(_7_1_j);
    BenchItemRecord _8_1_k = onPage8(_7_1_k), _8_1_l = onPage8(_7_1_l);
    BenchItemRecord _8_1_m = onPage8(_7_1_m), _8_1_n = onPage8(_7_1_n);
    BenchItemRecord _8_2_a = onPage8(_7_2_a), _8_2_b = onPage8(_7_2_b);

    // Each brush on this page has 4 icons of its own, unlike the pencils of page 2, where the
    // first one has them.
    BenchItemRecord _9_0_a = item({51, 78}, -1, {165, 294}, "page9/brush1/1", 4), _9_0_b = second(_9_0_a);
    BenchItemRecord _9_1_a = item({166, 216}, -1, {165, 294}, "page9/brush2/1", 4), _9_1_b = second(_9_1_a);
    BenchItemRecord _9_2_a = item({287, 362}, -1, {165, 294}, "page9/brush3/1", 4), _9_2_b = second(_9_2_a);
    BenchItemRecord _9_3_a = item({407, 506}, -1, {165, 294}, "page9/brush4/1", 4), _9_3_b = second(_9_3_a);

    BenchItemRecord _10_0_a = item({107, 149}, 12, {198, 251}, "page10/earring/1", 16);
    // The negative y puts the lowest 63 points below the page's edge, so the top is at 361 - 63 =
    // 298.
    BenchItemRecord _10_1_a = item({342, 430}, -63, {185, 361}, "page10/headwear/1", 16);
    // clang-format on

private:
    /// The two pages of lipsticks are laid out alike.
    static BenchItemRecord onPage8(const BenchItemRecord& record) {
        // The image and the format both move to the other folder: page7/star/2.png becomes
        // page8/star/2.png. The position and the size are kept, so moving a lipstick on page 7
        // moves it on page 8 too.
        return renamed(record, "page7", "page8");
    }
};

// The reference is not const, so a caller can write tool points into the records, and later
// callers in the same run see them.
inline MakeupBench& makeup_bench() {
    return base::perRun<MakeupBench>();
}

}  // namespace catalogue
