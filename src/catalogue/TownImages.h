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

/// The records of the plate screen and the carousel, which came before the girls' present screen.
struct ClassicSelectionImages : Section {
    using Section::Section;
    /// The four girls' buttons, and what stands behind them.
    Records select = numberedRecords("select", 5);
    /// The left and right arrows, and the forward button.
    Records forward = numberedRecords("forward", 3);
    Records name_brand = numberedRecords("name_brand", kGirls);
};

/// The ring screen's arrows and name plates (brand), and its girls.
struct RingSelectionImages : Section {
    using Section::Section;
    Records brand = numberedRecords("brand", 6);
    Records characters = numberedRecords("characters", kGirls);
};

/// For each girl her cameo and her picture, and two glows behind whoever is chosen.
struct GridSelectionImages : Section {
    using Section::Section;
    Numbered<Records> girls{{numberedRecords("_1", 2), numberedRecords("_2", 2), numberedRecords("_3", 2),
                             numberedRecords("_4", 2)}};
    Records light = numberedRecords("light", 2);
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
