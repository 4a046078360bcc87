/*
 * Binds the keys of a sound manifest to typed members. Each struct inherits the constructor of
 * Section, whose place is set before the member initializers run, so making a table also reads its
 * entries. Making a ConfigSounds thus loads all its tables in order of declaration, and the first
 * missing or malformed entry throws out of the whole construction. A member's initializer names
 * its key relative to the table it stands in.
 */
#pragma once

#include "catalogue/Section.h"

/// Every value is the path of a sound file. The manifests under sound/ give each its key.
namespace catalogue {

/// All but eyeMask are loops.
struct ToolSounds : Section {
    using Section::Section;
    std::string shower = sound("shower");
    std::string steamFace = sound("steamFace");
    std::string forceps = sound("forceps");
    std::string eyeMask = sound("eyeMask");
    // These two are separate keys with the digit in the name, not a numbered list, which sounds()
    // would look up as powderFace.1.
    std::string powderFace1 = sound("powderFace1");
    std::string powderFace2 = sound("powderFace2");
};

// Both entries are required, so each table built on this must have its own in the manifest.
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

// The inherited entries and these share one prefix: tblSpa.firstShower stands beside
// tblSpa.bkgndMusic and tblSpa.randSounds.1.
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

// As with the spa, a new cue needs a member here and an entry under this table's key, or
// construction fails.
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
    // Entries 1 to 4 must exist; a fifth directly after them would be taken as well.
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
    // The empty name puts the numbers directly under the table's key, as in tblCharacter.1 to
    // tblCharacter.4, beside tblCharacter.effect.
    Sounds voices = sounds("", 4);

    const std::string& operator[](int id) const { return voices[id]; }
};

/// Indexed by the show's background.
struct ShowSounds : Section {
    using Section::Section;
    // Each background is a section of its own, so the music of the first is found at
    // tblShow.1.music.
    struct Background : Section {
        using Section::Section;
        std::string music = sound("music");
        std::string effect = sound("effect");
    };

    // The position in this list decides the index, so keep the sections in the order of their
    // numbers. Unlike sounds(), this takes no more than the three written here.
    Numbered<Background> backgrounds{
        {Background(section("1")), Background(section("2")), Background(section("3"))}};
    Sounds randSounds = sounds("randSounds", 1);

    const Background& operator[](int id) const { return backgrounds[id]; }
};

// Derives from Section directly, so the manifest needs no music or enter effect for it.
struct SceneSounds : Section {
    using Section::Section;
    Sounds randSounds = sounds("randSounds", 1);
};

/// The tunes of two older selection screens.
struct MusicTable : Section {
    using Section::Section;
    std::string BGM = sound("BGM");
    std::string hms = sound("hms");
};

// Made from the top of the manifest, where the key is empty, so each table's name becomes the
// first part of its keys.
struct ConfigSounds : Section {
    using Section::Section;
    ToolSounds tblCommon{section("tblCommon")};
    HomeSounds tblHome{section("tblHome")};
    // The girls and the partners share a type and differ only in their prefix.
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
    // Keys are compared with their case, so these entries are Music.BGM and Music.hms.
    MusicTable Music{section("Music")};
};

}  // namespace catalogue
