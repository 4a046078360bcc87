#pragma once

#include "catalogue/Section.h"

/// Each member is filled from the manifest line under art/ whose key spells the way to it.
namespace catalogue {

inline constexpr int kGirls = 4;
inline constexpr int kPartners = 4;

struct HomeImages : Section {
    using Section::Section;
    Records title = records("title", 1);
};

struct SpaImages : Section {
    using Section::Section;
    struct Bench : Section {
        using Section::Section;
        layoutData picked_shower = record("picked_shower");
    } bench{section("bench")};
};

struct MakeupImages : Section {
    using Section::Section;
    Records model = records("model", kGirls);
};

struct DressImages : Section {
    using Section::Section;
    Records model = records("model", kGirls);
    layoutData dress_button = record("dress_button");

    struct Sidebar : Section {
        using Section::Section;
        struct Background : Section {
            using Section::Section;
            layoutData ipad = record("ipad");
        } background{section("background")};
    } sidebar{section("sidebar")};
};

struct PartnerImages : Section {
    using Section::Section;
    Records model = records("model", kPartners);

    struct Wardrobe : Section {
        using Section::Section;
        Records hand = records("hand", kPartners);
    } dress_up_layer{section("dress_up_layer")};
};

struct Images : Section {
    using Section::Section;
    HomeImages home{section("home")};
    SpaImages spa{section("spa")};
    MakeupImages makeup{section("makeup")};
    DressImages dress{section("dress")};
    PartnerImages dress_man{section("dress_man")};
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

struct Database : Section {
    using Section::Section;
    Images images{section("images")};
    MenuImages menu{section("menu")};
    /// The sidebar's take-off item, and a picture of nothing.
    std::string noDress = record("noDress").image;
    std::string nilPic = record("nilPic").image;
};

}  // namespace catalogue
