/*
 * Works through the make-up room page by page: brushes paint scratch layers, the pad in slot 1
 * wipes them, and sidebar picks change hair, eyes and jewellery. Results are read from three
 * sides: the share of a layer that is still bare, the path of the paint loaded for it, and the
 * pixels on screen. The last test builds the face on its own, with an outfit that lacks an entry
 * and then with a part removed.
 */
#include "kit/state/Tags.h"
#include "screens/makeup/Face.h"
#include "support/Child.h"

namespace {
using namespace kit;
using namespace support;
using Tag = MakeupTag;

struct Makeup : OnEachDevice {
    Makeup() : OnEachDevice(scene_makeup) {}

    void cover(int slot, int tag) { use(slot, scribble(layer(tag).getWorldBox(), 5)); }
    // Tells which paint a layer is loaded with, not what has been painted: pressing a tool changes
    // it before any stroke is made.
    std::string paintOf(int tag) const { return layer(tag).scratchSprite->getTexture()->path(); }
    bool isSidebarOpen() const { return find<Sidebar>(root())->getPosition().x < G::canvasSize().width; }

    const MakeupImages::Paints& paints = images().makeup.smear_layer;
};
PLAY_ON_EACH_DEVICE(Makeup);

TEST_P(Makeup, EveryBrushPaintsItsLayerAndItsPagesPadTakesItOff) {
    // Each row names the page, the slot on it, the layer it paints and the picture expected as
    // paint. Where that has two indices, the second is the colour a brush starts with, here mostly
    // 1.
    const struct {
        int page, slot, tag;
        std::string image;
    } brushes[] = {
        {3, 7, Tag::Eyeline, paints.eyeliner[4][1].image},
        {4, 4, Tag::Eyeshadow, paints.eyeshadow[1][1].image},
        {4, 6, Tag::EyeshadowHL, paints.eyeshadow_star.image},
        {5, 5, Tag::Eyelash, paints.eyelash[2][1].image},
        {6, 5, Tag::Blusher, paints.blusher[3][1].image},
        {6, 7, Tag::BlusherHL, paints.blusher_star.image},
        {7, 10, Tag::LipHL, paints.lipstick_star.image},
        {8, 7, Tag::Lips, paints.lipstick[2][5].image},
        {9, 6, Tag::eye_decoration, paints.eye_decoration[4][1].image},
    };
    for (const auto& [page, slot, tag, image] : brushes) {
        SCOPED_TRACE(image);
        turnTo(page);
        cover(slot, tag);
        EXPECT_EQ(paintOf(tag), image);
        EXPECT_LT(bare(tag), 0.98);
        wait(0.5);
        cover(1, tag);
        EXPECT_EQ(bare(tag), 1);
    }
}

TEST_P(Makeup, OneLipstickReplacesAnotherUnderItsTip) {
    const Rect lips = layer(Tag::Lips).getWorldBox();
    const Vec2 left = lips.centre() + Vec2(-24, -16);
    // Both points lie on the lips, 48 apart, so that a stroke at the left one can be shown to
    // leave the right one in its natural colour.
    const Vec2 right = lips.centre() + Vec2(24, -16);
    const Color natural = seenAt(right);
    turnTo(8);
    use(7, {left});
    EXPECT_GT(seenAt(left).g, seenAt(left).r) << "the green one";
    EXPECT_THAT(seenAt(right), Looks(natural));
    turnTo(7);
    use(6, {left});
    EXPECT_LT(seenAt(left).g, 90) << "the red one";
}

TEST_P(Makeup, EachKindOfHolderRemembersItsColourInItsOwnWay) {
    const auto browsNow = [&] { return layer(Tag::Eyebrow).renderTexture->readPixels().pixels(); };
    const auto own = browsNow();
    turnTo(2);
    press(tool(4));
    pick(3);
    cover(4, Tag::Eyebrow);
    EXPECT_FALSE(isSidebarOpen() || browsNow() == own);
    cover(1, Tag::Eyebrow);
    EXPECT_TRUE(std::ranges::equal(browsNow(), own, [](Color a, Color b) { return difference(a, b) < 4; }));
    press(tool(4));
    EXPECT_EQ(paintOf(Tag::Eyebrow), paints.eyebrow[2][3].image);
    press(tool(3));
    // Pressing another tool in between makes this one forget its pick. Pressed twice in a row it
    // kept colour 3; after the detour it is back at colour 1.
    press(tool(4));
    EXPECT_EQ(paintOf(Tag::Eyebrow), paints.eyebrow[2][1].image);

    turnTo(3);
    EXPECT_FALSE(isSidebarOpen());
    press(tool(3));
    pick(2);
    confirm(MenuLayer::typeReset);
    wait(1.2);
    turnTo(3);
    // On this page the colour belongs to the whole set: 2 was picked through slot 3, yet slot 6
    // loads eyeliner[3][2]. The kind comes from the slot, the colour from the shared pick, and the
    // reset leaves that pick alone.
    press(tool(6));
    EXPECT_EQ(paintOf(Tag::Eyeline), paints.eyeliner[3][2].image);
}

TEST_P(Makeup, PicksChangeTheOutfitAndEveryThirdIsPraised) {
    const auto& lists = images().makeup.dress_up_layer;
    const Words praise(sounds().tblMakeup.randSounds.begin(), sounds().tblMakeup.randSounds.end());
    press(tool(1));
    pick(28);
    EXPECT_TRUE(sees(lists.hair[28].image) && outfit().at("hair").index == 28 &&
                hears(sounds().tblMakeup.hairStyle));
    press(tool(1));
    pick(Tag::SidebarResetButton);
    EXPECT_TRUE(sees(lists.hair[22].image) && !hears(sounds().tblMakeup.hairStyle));
    press(tool(2));
    pick(9);
    // Hair 28, the take-off item and pupil 9 bring no praise here, and the next pick does. So the
    // take-off item is not counted, and earring 3 is the third pick.
    EXPECT_THAT(heard(), testing::Each(testing::Not(testing::AnyOfArray(praise))));

    turnTo(10);
    press(tool(1));
    pick(3);
    EXPECT_THAT(heard(), testing::Contains(testing::AnyOfArray(praise)));
    EXPECT_TRUE(sees(lists.earring[3].image) && sees(lists.pupil[9].image));
    pick(Tag::SidebarResetButton);
    EXPECT_FALSE(sees(lists.earring[3].image) || outfit().at("earring").show);
}

TEST_P(Makeup, TheTakeOffItemGivesBackHerOwnHairAndEyesEvenWhereTheOutfitHidThem) {
    const auto& lists = images().makeup.dress_up_layer;
    const std::tuple<int, const char*, const Records&> parts[] = {{1, "hair", lists.hair},
                                                                  {2, "pupil", lists.pupil}};
    // Hidden in the outfit before the room is opened again, because the face is built from the
    // outfit on entry.
    for (const auto& [slot, key, list] : parts) outfit().at(key).hide();
    open(scene_makeup);
    for (const auto& [slot, key, list] : parts) {
        SCOPED_TRACE(key);
        const keyTable& entry = outfit().at(key);
        const std::string& own = list[entry.indexDefault].image;
        EXPECT_FALSE(sees(own));
        press(tool(slot));
        pick(Tag::SidebarResetButton);
        EXPECT_TRUE(sees(own));
        EXPECT_FALSE(entry.show) << "the outfit is left as it was";
    }
}

TEST_P(Makeup, AResetRestoresEverything) {
    const engine::Bitmap before = player.shot();
    press(tool(1));
    pick(2);
    turnTo(2);
    cover(5, Tag::Eyebrow);
    turnTo(4);
    cover(6, Tag::EyeshadowHL);
    use(1, {layer(Tag::EyeshadowHL).getWorldBox().low()});
    // The pad's box stands where the menu's column reaches, and must not take its touches.
    chooseFromMenu(MenuLayer::typeRateUs);
    press("menu/rateus/QEX/close.png");
    confirm(MenuLayer::typeReset);
    // The comparison below is exact to the pixel, so everything that moves has to be at rest
    // first.
    wait(2);
    EXPECT_TRUE(player.shot().pixels() == before.pixels());
}

TEST(MakeupFace, NamesAMissingOutfitEntryAndLeavesAMissingPartAlone) {
    Playing game;
    const auto outfit = std::make_shared<modelData>(*getGameDatasInstance().getModelData1());
    auto lacking = std::make_shared<modelData>(*outfit);
    lacking->erase("earring");
    using screens::makeup::LayerModel;
    EXPECT_EQ(errorOf([&] { std::make_shared<LayerModel>(1, lacking); }), "ERROR Config Data! tag=12");

    const auto figure = std::make_shared<LayerModel>(1, outfit);
    // The figure must pass over the missing part and still refresh the rest. It is not handed the
    // outfit again, so hair 5 also shows that it reads the shared object.
    figure->m_layerMakeup->getChildByTag(Tag::Headwear)->removeFromParent();
    outfit->at("hair").setup(5);
    figure->layerMakeupInitEx(true, false);
    EXPECT_TRUE(showing(*figure->m_layerMakeup, images().makeup.dress_up_layer.hair[5].image));
}

}  // namespace
