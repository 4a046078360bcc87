/*
 * Builds the run's table of clothing categories from the picture catalogue, and uses its rows to
 * dress a figure and change what it wears. load has to come first, since table() and the functions
 * that copy from it read what load stored. DressModel turns a row into one or two layers under a
 * parent, and changImage later finds them by their tags. For a two-layer category the first layer
 * carries a Division, from which changImage works out which layers show an item.
 */
#include "extras/dress/ClothingTable.h"

#include "base/Run.h"
#include "catalogue/ClothingTableImages.h"

namespace extras::DDC {
using namespace base;
namespace {

using catalogue::ClothingTableImages;
using Girls = std::array<std::optional<int>, 4>;

// Both ends are included, so 1 and 20 give twenty items; a last below the first gives none.
std::vector<int> between(int first, int last) {
    std::vector<int> items;
    for (int item = first; item <= last; ++item) items.push_back(item);
    return items;
}

bool contains(const std::vector<int>& items, int item) {
    return std::ranges::find(items, item) != items.end();
}

ClothingTableImages readCatalogue() {
    using catalogue::Canvas;
    auto top = catalogue::Place::open(Director::get().files(), "database/images.json",
                                      G::iOSValue<Canvas>(Canvas::Phone, Canvas::TallPhone, Canvas::Tablet));
    return ClothingTableImages(std::move(top));
}

/// The ten categories, upper body first, then lower body, decorations and the rest.
std::vector<ClothingRow> dressTableOf(const ClothingTableImages& images) {
    const auto& layers = images.dress.dress_up_layer;
    const auto& bench = images.dress.bench;
    // Empty braces for the girls leave all four without an item. DressModel still makes that
    // layer, but hidden.
    auto row = [&](const char* key, const catalogue::Records& records, int z, int tag, Girls girls) {
        return ClothingRow{.key = key,
                           .record = records[1],
                           .iconFormat = bench.icons(key).items[1].format,
                           .ZOrder = z,
                           .Tag = tag,
                           .number = girls};
    };
    // Turns a plain row into a two-layer one. An item may be in both lists: dress 4 uses both
    // layers, dress 5 only the first. The last argument is just the picture the second layer is
    // created with.
    auto split = [](ClothingRow twoLayers, const catalogue::Records& other, int z, std::vector<int> second,
                    int made) {
        twoLayers.isDivision = true;
        twoLayers.otherTable = other[1];
        twoLayers.otherZOrder = z;
        twoLayers.firstTable = between(1, 20);
        twoLayers.secondTable = std::move(second);
        twoLayers.secondNumber = made;
        return twoLayers;
    };
    // The order of the rows matters: setGirlDressItemDate matches its item counts to them by
    // position and gives the first four a default item.
    return {
        split(row("dress", layers.dress, 13, 101, {5, 7, 18, 15}), layers.dress_down, 11, {4, 6, 9, 10, 17},
              4),
        row("coat", layers.coat, 13, 103, {}),
        split(row("bottom", layers.bottom, 12, 105, {}), layers.bottom_up, 11, {20}, 20),
        row("shoe", layers.shoe, 12, 106, {8, 19, 6, 3}),
        row("headwear", layers.headwear, 120, 107, {}),
        row("earring", layers.earring, 101, 108, {}),
        row("necklace", layers.necklace, 14, 109, {}),
        row("bracelet", layers.bracelet, 15, 110, {}),
        row("handstuff", layers.handstuff, 16, 111, {11, 2, 13, 15}),
        row("sunglass", layers.sunglass, 17000, 112, {}),
    };
}

DefaultTable defaultsOf(const ClothingTableImages& images) {
    const auto& eyebrow = images.makeup.smear_layer.eyebrow;
    const std::string& hair = images.dress.dress_up_layer.hair[1].format;
    DefaultTable defaults{
        .eyebrow = {eyebrow[4][1].image, eyebrow[2][1].image, eyebrow[1][1].image, eyebrow[3][4].image},
        .hairNum = {31, 24, 14, 20},
    };
    // The picture name is made from hairNum, so a girl's number and picture stay in step. Girl 3
    // is slot 2 and gets hair 14.
    for (size_t girl = 0; girl < 4; ++girl) defaults.hair[girl] = numbered(hair, defaults.hairNum[girl]);
    return defaults;
}

void addLayer(const std::optional<layoutData>& record, int z, int tag, std::optional<Vec2> scale,
              int touchPriority, std::optional<int> item, Layer& parent, bool hidden,
              std::optional<Division> division = std::nullopt) {
    if (!record) {
        cclog("type of ItemDate is error,it should be a table");
        cclog("++++++type of ItemDate is %s++++++++++++++++++++++++++++++++++++", "nil");
        return;
    }
    auto layer = std::make_shared<ClothingLayer>();
    // A girl without an item still gets picture 1 on a hidden layer. That gives the layer a size
    // to be placed by, and lets changImage find it by tag later.
    layer->setSprite(numbered(record->format, item.value_or(1)));
    layer->setVisible(item && !hidden);
    const Size size = layer->getContentSize();
    // The record gives the bottom-left corner, while the layer is placed by its centre. A picture
    // of 80 by 60 at (100, 200) goes to (140, 280): half its size is added, then 50 upwards. The
    // sprite must be set before this, as the size comes from it.
    layer->setPosition({record->x + size.width / 2, record->y + size.height / 2 + 50});
    layer->setScale(scale.value_or(Vec2(1)));
    layer->division = std::move(division);
    // A negative priority leaves the layer out of the parent's touch responders.
    if (touchPriority >= 0) {
        layer->setTouchPriority(touchPriority);
        parent.addToTouchResponders(layer);
    }
    parent.addChild(layer, z, tag);
}

}  // namespace

void load() {
    // The catalogue is read before the table is touched, so a failure while reading leaves the old
    // contents in place.
    const ClothingTableImages images = readCatalogue();
    Table& loaded = perRun<Table>();
    loaded.dressTable = dressTableOf(images);
    loaded.countDressup = static_cast<int>(loaded.dressTable.size());
    // The icons are appended one by one, so without this a second load would list them twice.
    loaded.girlDressIcon.clear();
    for (const ClothingRow& row : loaded.dressTable)
        loaded.girlDressIcon.push_back(images.dress.bench.icons(row.key).tile.image);
    loaded.defaults = defaultsOf(images);
}

const Table& table() {
    return perRun<Table>();
}

void DressModel(Layer* parent, const ClothingRow& row, std::optional<Vec2> scale, int touchPriority,
                int girl) {
    if (!parent) return cclog("+++++++++++++ParentNode is nill+++++++++++++++");
    // Girls count from 1; a number outside 1 to 4 throws here.
    const std::optional<int> item = row.number.at(static_cast<size_t>(girl - 1));
    if (!row.isDivision)
        return addLayer(row.record, row.ZOrder, row.Tag, scale, touchPriority, item, *parent, false);
    // A missing record becomes an empty one in the Division, while addLayer, given the same
    // missing record, logs it and adds no layer.
    addLayer(row.record, row.ZOrder, row.Tag, scale, touchPriority, item, *parent, false,
             Division{row.firstTable, row.secondTable, row.record.value_or(layoutData{}),
                      row.otherTable.value_or(layoutData{})});
    // The second layer starts hidden whatever the girl wears. This fits the starting dresses 5, 7,
    // 18 and 15, none of which is in {4, 6, 9, 10, 17}; a starting item from that list would lack
    // its second part until changImage runs. The dress tag 101 gives 1101 here.
    addLayer(row.otherTable, row.otherZOrder, row.Tag + kSecondLayerTag, scale, touchPriority,
             row.secondNumber, *parent, true);
}

void changImage(Layer& parent, const std::string& format, int tag, int item, double delay) {
    // The layers are looked up when the delay ends, not when the call is made, so one replaced
    // meanwhile is still found by its tag. If the parent has gone by then, nothing happens.
    parent.runAction(actions::after(delay, [weakParent = weakOf(parent), format, tag, item] {
        auto owner = weakParent.lock();
        if (!owner) return;
        auto first = owner->getChildByTag<SpriteLayer>(tag);
        auto clothing = std::dynamic_pointer_cast<ClothingLayer>(first);
        // A layer without a Division shows the item from the format passed in, whatever its
        // number. Two-layer categories ignore that format and use the ones in their records.
        if (!clothing || !clothing->division) {
            if (!first) return;
            first->setVisible(true);
            first->setSprite(numbered(format, item));
            return;
        }
        const Division& division = *clothing->division;
        auto show = [item](SpriteLayer& layer, bool shown, const layoutData& record) {
            layer.setVisible(shown);
            if (shown) layer.setSprite(numbered(record.format, item));
        };
        // Dress 6 is in both lists, so both layers show it. Dress 5 hides the second layer, which
        // keeps its old picture unseen, and an item in neither list, such as 21, hides both.
        show(*clothing, contains(division.firstTable, item), division.firstRecord);
        if (auto second = owner->getChildByTag<SpriteLayer>(tag + kSecondLayerTag))
            show(*second, contains(division.secondTable, item), division.secondRecord);
    }));
}

DefaultTable configDefaultTable() {
    return table().defaults;
}

std::vector<ItemRow> setGirlDressItemDate(const std::shared_ptr<Node>& parent) {
    // One last item number for each row of dressTable, in the same order: the coat, second, ends
    // at 22. A row added to the table without a number here makes at() throw.
    constexpr std::array kLast{20, 22, 20, 20, 16, 20, 16, 16, 16, 16};
    std::vector<ItemRow> rows;
    for (size_t i = 0; i < table().dressTable.size(); ++i) {
        const ClothingRow& row = table().dressTable[i];
        rows.push_back({.iconFormat = row.iconFormat,
                        .last = kLast.at(i),
                        .imageFormat = row.record ? row.record->format : "",
                        .tag = row.Tag,
                        .defaultItem = i < 4 ? std::optional(1) : std::nullopt,
                        .parent = parent});
    }
    return rows;
}

}  // namespace extras::DDC
