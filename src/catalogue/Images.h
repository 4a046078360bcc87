#pragma once

#include "catalogue/FaceImages.h"
#include "catalogue/TownImages.h"
#include "catalogue/WardrobeImages.h"

/// Each member is filled from the manifest line under art/ whose key spells the way to it.
namespace catalogue {

struct Images : Section {
    using Section::Section;
    HomeImages home{section("home")};
    SelectionImages selection{section("selection")};
    PartnerSelectionImages selection_partner{section("selection_partner")};
    MapImages map{section("map")};
    SpaImages spa{section("spa")};
    MakeupImages makeup{section("makeup")};
    /// A phone lays the made-up face on her a point further right and lower, so she moves with it.
    DressImages dress{section("dress", {1, -1})};
    PartnerImages dress_man{section("dress_man")};
    /// The fish of the underwater intro.
    Records describle = records("describle", 3);
    ClassicSelectionImages selection_classic{section("selection_classic")};
    RingSelectionImages selection_ring{section("selection_ring")};
    GridSelectionImages selection_grid{section("selection_grid")};
};

struct MenuImages : Section {
    using Section::Section;
    struct Common : Section {
        using Section::Section;
        layoutData menu = record("menu");
        layoutData close = record("close");
        layoutData forward = record("forward");
        layoutData backward = record("backward");
        layoutData map = record("map");
        layoutData sound_on = record("sound_on");
        layoutData sound_off = record("sound_off");
        layoutData reset = record("reset");
        layoutData camera = record("camera");
        layoutData rateus = record("rateus");
        layoutData more = record("more");
        layoutData home = record("home");
        layoutData nextScene = record("nextScene");
        layoutData showback = record("showback");
        layoutData manback = record("manback");
        layoutData manadd = record("manadd");
        layoutData mandress = record("mandress");
    } common{section("common")};
};

/// The show's backgrounds, in the running device's cut.
struct ShowBackgrounds : Section {
    using Section::Section;
    std::string show1 = background("show1");
    std::string show2 = background("show2");
    std::string show3 = background("show3");
};

struct Database : Section {
    using Section::Section;
    Images images{section("images")};
    MenuImages menu{section("menu")};
    ShowBackgrounds background{section("background")};
    /// The sidebar's take-off item, and a picture of nothing.
    std::string noDress = record("noDress").image;
    std::string nilPic = record("nilPic").image;
};

}  // namespace catalogue
