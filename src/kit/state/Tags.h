#pragma once

namespace kit {

/// The children of a dress-up screen and of a dressed figure.
struct DressupTag {
    // clang-format off
    enum : int {
        BenchBg = 1001, SidebarBg = 1002, ShowBenchButton = 100, SidebarResetButton = 2001,

        Model = 5, Face = 6, Eyelash = 8, Holding = 10, Trousers = 15, Shirt = 16, Socks = 18, Eyebrow = 21,
        HairBehind = 23, ShirtUp = 24, Eye = 27, Hand = 83, Top2 = 100, MakeUp = 113, ModelHand = 201,
        ModelDefaultMakeup = 202,

        Glasses = 22,   GlassesBack = 66,
        Earrings = 40,  EarringsBack = 41,
        Necklace = 42,  NecklaceBack = 43,
        Headwear = 44,  HeadwearBack = 45,
        Dress = 46,     DressBack = 47,
        Coat = 48,      CoatBack = 49,
        Top = 50,       TopBack = 51,
        Bottom = 52,    BottomBack = 53,
        Handstuff = 54, HandstuffBack = 55,
        HandTakes = 56, HandTakesBack = 57,
        Bracelet = 58,  BraceletBack = 59,
        Shoe = 60,      ShoeBack = 61,
        Hair = 62,      HairBack = 63,
        Body = 64,      BodyBack = 65,
        Hat = 67,       HatBack = 68,
        Jacket = 69,    JacketBack = 70,
        Skirt = 71,     SkirtBack = 72,
        Tail = 73,      TailBack = 74,
        Fish = 75,      FishBack = 76,
        Mitten = 77,    MittenBack = 78,
        FacePaint = 79, FacePaintBack = 80,
        Pet = 81,       PetBack = 82,
    };
    // clang-format on
};

/// The children of the make-up screen and of the made-up face. Those that end in HL hold glitter.
struct MakeupTag {
    // clang-format off
    enum : int {
        SidebarBg = 5, BenchDot = 27, SidebarResetButton = 1000,

        CoverBody = 1001, CoverUnderwear = 1002,
        Hair = 10, HairBack = 28, Pupil = 11, Earrings = 12, Necklace = 20, Headwear = 25,

        Eyebrow = 14, Eyelash = 15, Eyeline = 16, eye_decoration = 29, FacePaint = 26,
        Eyeshadow = 17, EyeshadowHL = 40,
        Lips = 18,      LipHL = 22,
        Blusher = 19,   BlusherHL = 21,
    };
    // clang-format on
};

}  // namespace kit
