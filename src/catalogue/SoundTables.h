#pragma once

#include "catalogue/Section.h"

/// Every value is the path of a sound file. The manifests under sound/ give each its key.
namespace catalogue {

/// The clicks and swishes of the interface, and the spa's tool sounds by page.
struct SharedSounds : Section {
    using Section::Section;
    std::string common_arrow = sound("common_arrow");
    std::string common_bottom_icon_click = sound("common_bottom_icon_click");
    std::string common_camera = sound("common_camera");
    std::string common_menu_item_click = sound("common_menu_item_click");
    std::string common_menu_toggle = sound("common_menu_toggle");
    std::string common_popup_close = sound("common_popup_close");
    std::string common_popup_open = sound("common_popup_open");
    std::string common_right_side_icon_click = sound("common_right_side_icon_click");
    std::string common_share_close = sound("common_share_close");
    std::string common_swipe_left = sound("common_swipe_left");
    std::string common_swipe_right = sound("common_swipe_right");
    std::string common_tool_end = sound("common_tool_end");
    std::string common_tools_selcet = sound("common_tools_selcet");
    std::string spa_p1_bubble_on_face = sound("spa_p1_bubble_on_face");
    std::string spa_p1_p2_p4_shower = sound("spa_p1_p2_p4_shower");
    std::string spa_p1_sponge_select = sound("spa_p1_sponge_select");
    std::string spa_p2_facial_scrub_on_face = sound("spa_p2_facial_scrub_on_face");
    std::string spa_p2_scrub_select = sound("spa_p2_scrub_select");
    std::string spa_p3_forcep_sound_on_eyebrow = sound("spa_p3_forcep_sound_on_eyebrow");
    std::string spa_p3_forcept_select = sound("spa_p3_forcept_select");
    std::string spa_p3_pimple_tool_select = sound("spa_p3_pimple_tool_select");
    std::string spa_p3_steam_face = sound("spa_p3_steam_face");
    std::string spa_p3_steam_machine_select = sound("spa_p3_steam_machine_select");
    std::string spa_p4_cucumber_eye_mask_on_off_eyes = sound("spa_p4_cucumber_eye_mask_on_off_eyes");
    std::string spa_p4_facial_mask_on_face = sound("spa_p4_facial_mask_on_face");
    std::string spa_p4_facial_mask_tool_select = sound("spa_p4_facial_mask_tool_select");
    std::string spa_p5_sun_oil_on_face = sound("spa_p5_sun_oil_on_face");
    std::string spa_p6_powder_on_face_3 = sound("spa_p6_powder_on_face_3");
    std::string spa_p6_powder_on_face_4 = sound("spa_p6_powder_on_face_4");
    std::string spa_p6_powder_sponge_select = sound("spa_p6_powder_sponge_select");
    std::string spa_p6_powder_tool_select = sound("spa_p6_powder_tool_select");
};

/// All but eyeMask are loops.
struct ToolSounds : Section {
    using Section::Section;
    std::string shower = sound("shower");
    std::string steamFace = sound("steamFace");
    std::string forceps = sound("forceps");
    std::string eyeMask = sound("eyeMask");
    std::string powderFace1 = sound("powderFace1");
    std::string powderFace2 = sound("powderFace2");
};

struct ScreenSounds : Section {
    using Section::Section;
    std::string bkgndMusic = sound("bkgndMusic");
    std::string onEnterEffect = sound("onEnterEffect");
};

struct ActivitySounds : ScreenSounds {
    using ScreenSounds::ScreenSounds;
    /// Praise, picked at random.
    Sounds randSounds = sounds("randSounds", 1);
};

struct SpaSounds : ActivitySounds {
    using ActivitySounds::ActivitySounds;
    std::string beginCleanser = sound("beginCleanser");
    std::string afterCleanser = sound("afterCleanser");
    std::string firstShower = sound("firstShower");
    std::string secondShower = sound("secondShower");
    std::string beginFacialScrub = sound("beginFacialScrub");
    std::string beginSteamer = sound("beginSteamer");
    std::string afterSteamer = sound("afterSteamer");
    std::string afterNeedle = sound("afterNeedle");
    std::string beginForceps = sound("beginForceps");
    std::string endForceps = sound("endForceps");
    std::string beginFacialMask = sound("beginFacialMask");
    std::string blackEyes = sound("blackEyes");
    std::string afterBBCream = sound("afterBBCream");
};

struct MakeupSounds : ActivitySounds {
    using ActivitySounds::ActivitySounds;
    std::string brush = sound("brush");
    std::string hairStyle = sound("hairStyle");
    std::string eyeBrow = sound("eyeBrow");
    std::string eyeShadow = sound("eyeShadow");
    std::string eyelineLick = sound("eyelineLick");
    std::string mascaraCream = sound("mascaraCream");
    std::string blusher = sound("blusher");
    std::string singleLipstick = sound("singleLipstick");
    std::string multiLipstick = sound("multiLipstick");
    std::string erring = sound("erring");
    std::string necklace = sound("necklace");
};

struct HomeSounds : ScreenSounds {
    using ScreenSounds::ScreenSounds;
    Sounds modelSounds = sounds("modelSounds", 4);
};

struct MapSounds : ScreenSounds {
    using ScreenSounds::ScreenSounds;
    std::string mapSpa = sound("mapSpa");
    std::string mapMakeup = sound("mapMakeup");
    std::string mapDress = sound("mapDress");
    std::string mapDressSec = sound("mapDressSec");
    Sounds mapScenes = sounds("mapScenes", 3);
};

/// For choosing a girl or a partner; indexed by id, it gives that character's voice.
struct ChoiceSounds : Section {
    using Section::Section;
    std::string bkgndMusic = sound("bkgndMusic");
    std::string effect = sound("effect");
    Sounds voices = sounds("", 4);

    const std::string& operator[](int id) const { return voices[id]; }
};

/// Indexed by the show's background.
struct ShowSounds : Section {
    using Section::Section;
    struct Background : Section {
        using Section::Section;
        std::string music = sound("music");
        std::string effect = sound("effect");
    };

    Numbered<Background> backgrounds{
        {Background(section("1")), Background(section("2")), Background(section("3"))}};
    Sounds randSounds = sounds("randSounds", 1);

    const Background& operator[](int id) const { return backgrounds[id]; }
};

struct SceneSounds : Section {
    using Section::Section;
    Sounds randSounds = sounds("randSounds", 1);
};

struct ConfigSounds : Section {
    using Section::Section;
    SharedSounds config_sound_effects{section("config_sound_effects")};
    ToolSounds tblCommon{section("tblCommon")};
    HomeSounds tblHome{section("tblHome")};
    ChoiceSounds tblCharacter{section("tblCharacter")};
    ChoiceSounds tblPartner{section("tblPartner")};
    MapSounds tblMap{section("tblMap")};
    SpaSounds tblSpa{section("tblSpa")};
    MakeupSounds tblMakeup{section("tblMakeup")};
    ActivitySounds tblDress{section("tblDress")};
    ActivitySounds tblDressSec{section("tblDressSec")};
    ActivitySounds tblDesign{section("tblDesign")};
    ShowSounds tblShow{section("tblShow")};
    SceneSounds tblScene{section("tblScene")};
};

}  // namespace catalogue
