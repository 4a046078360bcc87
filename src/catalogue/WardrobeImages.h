#pragma once

#include "catalogue/Section.h"

/// The two dress-up rooms.
namespace catalogue {

/// The categories that the girl and her partner both have.
struct Wardrobe : Section {
    using Section::Section;
    Records top = records("top", 1);
    Records dress = records("dress", 1);
    Records shoe = records("shoe", 1);
    Records hair = records("hair", 1);
    Records headwear = records("headwear", 1);
    Records earring = records("earring", 1);
    Records necklace = records("necklace", 1);
    Records handstuff = records("handstuff", 1);
};

struct DressImages : Section {
    using Section::Section;
    Records model = records("model", kGirls);
    /// A list for each girl.
    Numbered<Records> eyebrow = families("eyebrow", kGirls);
    layoutData dress_button = record("dress_button");
    layoutData sidebar = record("sidebar.background.ipad");
    /// The palette's five paints, and its board.
    Records color = numberedRecords("background.color", 6, "_");

    struct Clothes : Wardrobe {
        using Wardrobe::Wardrobe;
        Records bracelet = records("bracelet", 1);
    } dress_up_layer{section("dress_up_layer")};
};

struct PartnerImages : Section {
    using Section::Section;
    Records model = records("model", kPartners);
    layoutData dress_button = record("dress_button");
    layoutData sidebar = record("sidebar.background");

    struct Clothes : Wardrobe {
        using Wardrobe::Wardrobe;
        Records hand = records("hand", kPartners);
    } dress_up_layer{section("dress_up_layer")};
};

}  // namespace catalogue
