#pragma once

#include "catalogue/Section.h"

/// The screens on the way to the activities.
namespace catalogue {

struct HomeImages : Section {
    using Section::Section;
    /// The logo, and two ornaments.
    Records title = numberedRecords("title", 3);
    layoutData play = record("play");
    layoutData home_model = record("home_model");
    layoutData sound_on = record("front.2");
    layoutData sound_off = record("front.3");
    /// As wide as what a phone cuts off the tablet's canvas on the left.
    layoutData phone_margin = record("front.4");
};

struct SelectionImages : Section {
    using Section::Section;
    Records character = records("character", kGirls);
    /// For each girl, her name plate and her thumbnail.
    Numbered<Records> name_brand{{numberedRecords("name_brand._1", 2), numberedRecords("name_brand._2", 2),
                                  numberedRecords("name_brand._3", 2), numberedRecords("name_brand._4", 2)}};
    Records forward = numberedRecords("forward", 1);
};

struct PartnerSelectionImages : Section {
    using Section::Section;
    Records name = numberedRecords("name", kPartners);
};

struct MapImages : Section {
    using Section::Section;
    Records light = numberedRecords("light", 3);

    struct Buildings : Section {
        using Section::Section;
        layoutData spa = record("spa");
        layoutData makeup = record("makeup");
        layoutData dressup = record("dressup");
        layoutData man = record("man");
        layoutData scene1 = record("scene1");
        layoutData scene2 = record("scene2");
        layoutData scene3 = record("scene3");
    } brand{section("brand")};
};

}  // namespace catalogue
