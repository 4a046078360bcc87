#pragma once

#include <array>

#include "base/layers/SpriteLayer.h"
#include "catalogue/Records.h"

/// The older table of a girl's clothing layers: ten categories, their pictures, z orders and tags, what each
/// girl wears from the start, and for the two drawn in two layers, which items use which.
namespace extras::DDC {

using catalogue::layoutData;

/// One category.
struct ClothingRow {
    std::string key;
    /// The first layer's record, whose format names any item.
    std::optional<layoutData> record;
    /// The pattern of the category's item icons.
    std::string iconFormat;
    int ZOrder = 0;
    int Tag = 0;
    /// What girls 1 to 4 wear from the start; nothing means nothing of this category.
    std::array<std::optional<int>, 4> number;
    bool isDivision = false;
    /// Two-layer categories: the second layer, which has the tag Tag + 1000.
    std::optional<layoutData> otherTable;
    int otherZOrder = 0;
    std::vector<int> firstTable;
    std::vector<int> secondTable;
    int secondNumber = 0;
};

inline constexpr int kSecondLayerTag = 1000;

/// What a figure's first layer of a two-layer category remembers, so that a change knows which layers to
/// show.
struct Division {
    std::vector<int> firstTable;
    std::vector<int> secondTable;
    layoutData firstRecord;
    layoutData secondRecord;
};

class ClothingLayer : public base::SpriteLayer {
public:
    std::optional<Division> division;
};

/// The four girls' starting looks.
struct DefaultTable {
    std::array<std::string, 4> eyebrow;
    std::array<std::string, 4> hair;
    std::array<int, 4> hairNum{};
};

/// A category as a sidebar would list it.
struct ItemRow {
    std::string iconFormat;
    int first = 1;
    int last = 0;
    std::string imageFormat;
    /// Which item a sidebar slot stands for; none counts straight on.
    std::function<int(int slot)> itemNumber;
    int tag = 0;
    std::optional<int> defaultItem;
    std::weak_ptr<base::Node> parent;
};

struct Table {
    std::vector<ClothingRow> dressTable;
    int countDressup = 0;
    std::vector<std::string> girlDressIcon;
    DefaultTable defaults;
};

/// Reads the catalogue; the table stays for the run. Throws, naming the entry, when a record is missing.
void load();
const Table& table();

/// Adds the row's layers to the parent, dressed as the girl (1 to 4) starts. A touch priority of 0 or more
/// makes each layer a responder of the parent.
void DressModel(base::Layer* parent, const ClothingRow& row, std::optional<base::Vec2> scale,
                int touchPriority, int girl);
/// After the delay, shows the item on the layer or layers of that tag.
void changImage(base::Layer& parent, const std::string& format, int tag, int item, double delay);

/// New tables on each call.
DefaultTable configDefaultTable();
std::vector<ItemRow> setGirlDressItemDate(const std::shared_ptr<base::Node>& parent);

}  // namespace extras::DDC
