#pragma once

#include "catalogue/FaceImages.h"
#include "catalogue/WardrobeImages.h"

/// The records of the older table of the girl's clothing layers: ten categories on her figure, each with its
/// icons, two of them drawn in two layers. Read only when that table is loaded, so the live game never waits
/// on them.
namespace catalogue {

struct ClothingTableImages : Section {
    using Section::Section;

    /// A category's item icons, and the tile that stands for it on a bench.
    struct Icons {
        Records items;
        layoutData tile;
    };

    struct Dress : Section {
        explicit Dress(Place place) : Section(std::move(place)) {}

        /// The live dress-up room's layers, and those that only this table has.
        struct Layers : DressImages::Clothes {
            using DressImages::Clothes::Clothes;
            Records dress_down = records("dress_down", 1);
            Records coat = records("coat", 1);
            Records bottom = records("bottom", 1);
            Records bottom_up = records("bottom_up", 1);
            Records sunglass = records("sunglass", 1);
        } dress_up_layer{section("dress_up_layer")};

        struct Bench : Section {
            using Section::Section;
            Icons icons(const std::string& category) const {
                return {records(category, 1), record(category + "._1")};
            }
        } bench{section("bench")};
    };

    /// The girl's dress-up shifts her records on phones as the live room does.
    Dress dress{section("images.dress", {1, -1})};
    MakeupImages makeup{section("images.makeup")};
};

}  // namespace catalogue
