/*
 * Checks the clothing table and the functions that dress a figure from it: DressModel adds a
 * category's layers to a parent, and changImage later swaps the picture of a layer found by its
 * tag. A garment can have two layers, the second tagged 1000 above the first, and the tests follow
 * which of them are visible and which picture they hold. The table has to be loaded by its module
 * name first, which the fixture does before each test.
 */
#include "base/Modules.h"
#include "extras/dress/ClothingTable.h"

#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
namespace DDC = extras::DDC;

struct ClothingTable : InGame {
    ClothingTable() : InGame({.device = Device::IPad}) {
        modules().require("dressConfig/DDC");
        root().addChild(figure);
    }

    // The key must exist in the table, as the found row is dereferenced at once.
    const DDC::ClothingRow& row(const std::string& key) const {
        const auto& rows = DDC::table().dressTable;
        return *std::ranges::find(rows, key, &DDC::ClothingRow::key);
    }
    // Looks among the figure's direct children. Tags 101, 103 and 105 are the first layers of
    // dress, coat and bottom.
    std::shared_ptr<SpriteLayer> layer(int tag) const { return figure->getChildByTag<SpriteLayer>(tag); }
    static std::string picture(const std::shared_ptr<SpriteLayer>& layer) {
        return layer->getSprite()->getTexture()->path();
    }

    // Made by its initialiser, so it already exists when the constructor's body adds it to the
    // root.
    std::shared_ptr<Layer> figure = Layer::create();
};

TEST_F(ClothingTable, HoldsTenCategoriesInTheirOrder) {
    std::vector<std::string> keys;
    for (const auto& category : DDC::table().dressTable) keys.push_back(category.key);
    EXPECT_THAT(keys, ElementsAre("dress", "coat", "bottom", "shoe", "headwear", "earring", "necklace",
                                  "bracelet", "handstuff", "sunglass"));
    EXPECT_EQ(DDC::table().countDressup, 10);
    ASSERT_EQ(DDC::table().girlDressIcon.size(), 10U);
    EXPECT_EQ(row("dress").iconFormat, "images/dress/bench/dress/item/%d.png");
    EXPECT_EQ(row("bottom").otherTable->format, "images/dress/bottom_up/%d.png");
    EXPECT_EQ(row("sunglass").ZOrder, 17000);

    // The rows come back in the order of the table, so the indexes below mean 3 for shoe, 4 for
    // headwear and 8 for handstuff.
    const auto rows = DDC::setGirlDressItemDate(figure);
    std::vector<int> lasts;
    for (const auto& item : rows) lasts.push_back(item.last);
    EXPECT_THAT(lasts, ElementsAre(20, 22, 20, 20, 16, 20, 16, 16, 16, 16));
    EXPECT_EQ(rows[3].defaultItem, 1);
    // Headwear has no default item, unlike the shoes, so a girl can start without any.
    EXPECT_FALSE(rows[4].defaultItem);
    EXPECT_EQ(rows[8].tag, 111);
}

TEST_F(ClothingTable, AGirlIsDressedAsSheStartsAndTheSecondLayerWaitsHidden) {
    // No scale and -1 leave the layer at its own size and deaf to touches. The coat below, given
    // 0.5 and 3, is scaled and listed among the figure's touch responders.
    DDC::DressModel(figure.get(), row("dress"), std::nullopt, -1, 2);
    auto first = layer(101);
    auto second = layer(1101);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(picture(first), "images/dress/dress/7.png");
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(picture(second), "images/dress/dress_down/4.png");
    // The second layer lies beneath the first, as 11 is below 13.
    EXPECT_EQ(first->getZOrder(), 13);
    EXPECT_EQ(second->getZOrder(), 11);
    const auto& record = *row("dress").record;
    // The record holds a corner and a size, while the layer is placed by its centre, here raised
    // by 50.
    EXPECT_EQ(first->getPosition(), Vec2(record.x + record.width / 2, record.y + record.height / 2 + 50));
    EXPECT_THAT(figure->touchResponders(), IsEmpty());

    DDC::DressModel(figure.get(), row("coat"), Vec2(0.5F, 0.5F), 3, 4);
    EXPECT_FALSE(layer(103)->isVisible());
    EXPECT_EQ(picture(layer(103)), "images/dress/coat/1.png");
    EXPECT_EQ(layer(103)->getScale(), Vec2(0.5F));
    EXPECT_THAT(figure->touchResponders(), ElementsAre(layer(103)));

    // A null parent is reported in the log and must not bring the game down.
    EXPECT_THAT(logOf([&] { DDC::DressModel(nullptr, row("coat"), std::nullopt, -1, 1); }),
                HasSubstr("ParentNode is nill"));
}

TEST_F(ClothingTable, AChangeShowsTheLayersThatTheItemUsesAfterTheDelay) {
    DDC::DressModel(figure.get(), row("bottom"), std::nullopt, -1, 1);
    DDC::DressModel(figure.get(), row("coat"), std::nullopt, -1, 1);
    struct Change {
        int tag;
        int item;
        bool first;
        bool second;
    };
    // The order matters: item 20 of the bottoms uses both layers, so the following item 3 must
    // hide the second one again.
    for (const Change change :
         {Change{105, 20, true, true}, Change{105, 3, true, false}, Change{103, 9, true, false}}) {
        SCOPED_TRACE(change.item);
        // The coat's format is passed in every round, yet the bottoms must still find pictures in
        // their own folder by their tag.
        DDC::changImage(*figure, "images/dress/coat/%d.png", change.tag, change.item, 0.5);
        // Stops just before the delay of 0.5 s is over, to note the picture then on show. The next
        // 0.1 s go past it.
        wait(0.45);
        const auto before = picture(layer(change.tag));
        wait(0.1);
        EXPECT_EQ(layer(change.tag)->isVisible(), change.first);
        if (change.tag == 105) {
            EXPECT_EQ(picture(layer(105)), fmt::format("images/dress/bottom/{}.png", change.item));
            EXPECT_EQ(layer(1105)->isVisible(), change.second);
            if (change.second) {
                EXPECT_EQ(picture(layer(1105)), "images/dress/bottom_up/20.png");
            }
        } else {
            // Shows that the coat changed after the delay and not at the call.
            EXPECT_NE(picture(layer(103)), before);
            EXPECT_EQ(picture(layer(103)), "images/dress/coat/9.png");
        }
    }
}

TEST_F(ClothingTable, KnowsEachGirlsBrowsAndHair) {
    const DDC::DefaultTable defaults = DDC::configDefaultTable();
    // Indexed by girl from 0. A hair file is named after the girl's number in this list, so
    // hair[1] is 24.png.
    EXPECT_THAT(defaults.hairNum, ElementsAre(31, 24, 14, 20));
    EXPECT_EQ(defaults.hair[1], "images/dress/hair/24.png");
    // The file is the girl's index plus one, so index 3 gives 4.png. The folder is chosen
    // separately.
    EXPECT_EQ(defaults.eyebrow[3], "images/makeup/eyebrow/3/4.png");
    EXPECT_EQ(defaults.eyebrow[0], "images/makeup/eyebrow/4/1.png");
}

}  // namespace
