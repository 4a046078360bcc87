/*
 * Lists the items on the spa bench, page by page, as records made while the table is constructed.
 * The first number in a member's name matches the page folder in its image path. BenchTable gets
 * the image folder before any item is made, and members are then filled in order of declaration.
 */
#pragma once

#include "catalogue/BenchTable.h"

namespace catalogue {

struct SpaBench : BenchTable {
    SpaBench() : BenchTable("images/spa/bench/") {}

    // clang-format off
    BenchItemRecord _1_0_a = item({56, 81}, 19, {133, 319}, "page1/Cleanser/1");
    // second() reads the finished _1_1_a, so the _b member must stay declared after its _a.
    BenchItemRecord _1_1_a = item({181, 234}, 51, {159, 153}, "page1/wash_flutter/1"), _1_1_b = second(_1_1_a);
    // The showers on pages 1, 2 and 4 have the same numbers; a change to one probably belongs in
    // all three.
    BenchItemRecord _1_2_a = item({389, 495}, -1098, {275, 1817}, "page1/showers/1");

    BenchItemRecord _2_0_a = item({71, 106}, 26, {208, 197}, "page2/cleanser/1");
    BenchItemRecord _2_1_a = item({262, 326}, 35, {112, 131}, "page2/wash_flutter/1"), _2_1_b = second(_2_1_a);
    BenchItemRecord _2_2_a = item({389, 495}, -1098, {275, 1817}, "page2/showers/1");

    BenchItemRecord _3_0_a = item({15, 40}, 44, {217, 333}, "page3/Face_steaming/1"), _3_0_b = second(_3_0_a);
    BenchItemRecord _3_1_a = item({210, 276}, 48, {233, 105}, "page3/acne_needle/1"), _3_1_b = second(_3_1_a);
    BenchItemRecord _3_2_a = item({424, 525}, 54, {157, 81}, "page3/Tweezers/1"), _3_2_b = second(_3_2_a);

    BenchItemRecord _4_0_a = item({15, 36}, 41, {179, 224}, "page4/Scrub/1");
    BenchItemRecord _4_1_a = item({125, 163}, 42, {127, 205}, "page4/brush/1"), _4_1_b = second(_4_1_a);
    BenchItemRecord _4_2_a = item({246, 317}, 39, {218, 110}, "page4/dish/1"), _4_2_b = second(_4_2_a);
    BenchItemRecord _4_3_a = item({291, 357}, 75, {72, 72}, "page4/Cucumber/1");
    // Has a picture and a place of its own, so it is a full item rather than a second() of _4_3_a.
    BenchItemRecord _4_3_b = item({341, 417}, 76, {72, 72}, "page4/Cucumber/2");
    BenchItemRecord _4_4_a = item({389, 495}, -1098, {275, 1817}, "page4/showers/1");

    BenchItemRecord _5_0_a = item({79, 111}, 46, {158, 264}, "page5/bb_cream/1");
    // Same place and width as _5_0_a, but 187 high instead of 264.
    BenchItemRecord _5_0_b = item({79, 111}, 46, {158, 187}, "page5/bb_cream/2");
    BenchItemRecord _5_1_a = item({330, 412}, 24, {155, 195}, "page5/Powder/1");
    BenchItemRecord _5_2_a = item({437, 535}, 32, {95, 93}, "page5/Puff/1"), _5_2_b = second(_5_2_a);

    BenchItemRecord _6_0_a = item({220, 282}, 56, {171, 94}, "page6/Shedding/1");
    BenchItemRecord _6_0_b = item({220, 282}, 56, {171, 201}, "page6/Shedding/2");
    BenchItemRecord _6_1_a = item({249, 311}, 85, {95, 50}, "page6/Puff/1");
    // clang-format on
};

inline SpaBench& spa_bench() {
    return base::perRun<SpaBench>();
}

}  // namespace catalogue
