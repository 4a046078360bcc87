/*
 * Describes the pictures of the spa and the make-up table as nested Sections that fill themselves
 * while they are constructed. Each member's initializer passes its key, and for a list its length,
 * to the Section it sits in, and section() makes the place for the next level down. The base is
 * built before the members, so these calls can rely on it.
 */
#pragma once

#include "catalogue/Section.h"

/// The spa and the make-up table.
namespace catalogue {

struct SpaImages : Section {
    using Section::Section;
    Records model = records("model", kGirls);
    Records eyebrow = records("eyebrow", kGirls);
    Records close_your_eye = records("close_your_eye", kGirls);
    layoutData initial_eyelashes = record("initial_eyelashes");
    layoutData hair = record("hair");
    layoutData bath_cap = record("bath_cap");
    layoutData bath_towel = record("bath_towel");
    layoutData left_eye_mask = record("left_eye_mask");
    layoutData right_eye_mask = record("right_eye_mask");
    // The key may differ from the member's name: this one reads "background.ipad", and
    // wash_flutter below reads "page1.wash_flutter". Renaming a member is harmless to the data,
    // but changing its key is not.
    layoutData background = record("background.ipad");

    struct ScribbleLayer : Section {
        using Section::Section;
        layoutData messy_eyebrow = record("messy_eyebrow");
        /// Pimples, water drops, mud.
        Records dirty_thing = numberedRecords("dirty_thing", 3);
        /// Foam, scrub, clay.
        Records mask = records("mask", 3);
        Records bb_cream_skin = records("bb_cream_skin", kGirls);
        Records bb_close_eye = records("bb_close_eye", kGirls);
    } scribble_layer{section("scribble_layer")};

    struct Bench : Section {
        using Section::Section;
        layoutData picked_shower = record("picked_shower");
        layoutData picked_brush = record("picked_brush");
        /// Open, pinched.
        Records picked_tweezer = records("picked_tweezer", 2);
        /// The hinting hand, the bottle, the bottle pressed, the dab.
        Records picked_bb_cream = numberedRecords("picked_bb_cream", 4);
        Records wash_flutter = numberedRecords("page1.wash_flutter", 1);
    } bench{section("bench")};
};

/// A paint layer's shapes, each a list of colours.
using PaintFamilies = Numbered<Records>;

struct MakeupImages : Section {
    using Section::Section;
    Records model = records("model", kGirls);
    layoutData sidebar = record("sidebar.ipad");

    // These lengths match the icon counts in MakeupBench: 12 for pupil_box, 28 for comb, and 16
    // each for headwear and earring. Change both together, because Numbered throws for a number
    // past the end of its list.
    struct Parts : Section {
        using Section::Section;
        Records pupil = records("pupil", 12);
        Records hair = records("hair", 28);
        Records headwear = records("headwear", 16);
        Records earring = records("earring", 16);
    } dress_up_layer{section("dress_up_layer")};

    struct Paints : Section {
        using Section::Section;
        // Two numbers pick a record, shape first and then colour, both counted from 1:
        // eyeliner[4][1] is the first colour of the fourth shape. A zero throws as well.
        PaintFamilies eyebrow = families("eyebrow", kGirls);
        PaintFamilies eyeliner = families("eyeliner", 4);
        PaintFamilies eyelash = families("eyelash", 4);
        PaintFamilies blusher = families("blusher", 4);
        PaintFamilies eye_decoration = families("eye_decoration", 4);
        PaintFamilies eyeshadow = families("eyeshadow", 1);
        PaintFamilies lipstick = families("lipstick", 2);
        layoutData eyeshadow_star = record("eyeshadow.star");
        layoutData blusher_star = record("blusher.star");
        layoutData lipstick_star = record("lipstick.star");
    } smear_layer{section("smear_layer")};
};

}  // namespace catalogue
