#pragma once

#include "base/layers/SpriteLayer.h"
#include "kit/state/GameDatas.h"

namespace extras::design {

using namespace base;

/// A category of the card, with the pictures of its items.
struct DesignRecord : kit::keyTable {
    /// The path of any item, with its number in place of "%d".
    std::string format;

    /// The current item's unless another is named.
    std::string getImage(std::optional<int> number = std::nullopt) const;
};

/// The category that the take-off item puts back.
inline constexpr int kTakeOffTag = 103;

/// What the card is made of, kept with the card when the game keeps it between visits.
struct CardState {
    std::map<std::string, DesignRecord> records;
    /// The decals still on the card that take touches, oldest first.
    std::vector<std::weak_ptr<SpriteLayer>> decals;
    /// The next decal's z order; its priority is one more.
    int decalOrder = 90;
    /// Where the title and the decals begin: bottom-left corners until a card is built, centres after.
    Vec2 titleOrigin{0};
    Vec2 decalOrigin{0};
    /// The first card's title origin, to which every reset returns.
    std::optional<Vec2> titleHome;

    DesignRecord& record(const std::string& key);
};

/// For the whole run, like the module that it stands for.
CardState& cardState();

/// A fresh card's state, unless the game still holds the card: then each part stays, and only what is
/// missing gets its default.
void initDesignDatas(bool cardIsHeld);

/// "i4", "i5" or "ipad".
std::string deviceFolder();

}  // namespace extras::design
