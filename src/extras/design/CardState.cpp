/*
 * Keeps the run-wide state of the card and its defaults. initDesignDatas must run before a card is
 * built: it fills the records that record looks up and getImage turns into paths.
 */
#include "extras/design/CardState.h"

#include "base/Environment.h"

namespace extras::design {
namespace {

struct Category {
    const char* key;
    const char* format;
    /// Its pictures come in one size a device.
    bool perDevice;
};

constexpr std::array kCategories{
    Category{"title", "design/title/%d.png", false},
    Category{"border", "design/border/%s/%s.png", true},
    Category{"shading", "design/shading/%s/%s.png", true},
    Category{"grounding", "design/grounding/%s/%s.png", true},
    Category{"decals", "design/decals/%d.png", false},
};

DesignRecord defaultRecord(const Category& category) {
    DesignRecord record;
    record.key = category.key;
    record.index = record.indexDefault = 1;
    record.show = record.showDefault = false;
    // The second %s is filled with a literal %d, so for the folder i5 the border format becomes
    // design/border/i5/%d.png, ready for an item number.
    record.format =
        category.perDevice ? fmt::sprintf(category.format, deviceFolder(), "%d") : category.format;
    return record;
}

Vec2 defaultTitleOrigin() {
    return G::iOSValue<Vec2>({45, 400}, {70, 560}, {60, 400});
}

Vec2 defaultDecalOrigin() {
    return G::iOSValue<Vec2>({100, 100}, {100, 150}, {100, 80});
}

}  // namespace

std::string DesignRecord::getImage(std::optional<int> number) const {
    return numbered(format, number.value_or(index));
}

DesignRecord& CardState::record(const std::string& key) {
    const auto found = records.find(key);
    // Throws instead of adding an empty record, as operator[] would.
    if (found == records.end()) throw std::logic_error("The card has no category " + key + ".");
    return found->second;
}

CardState& cardState() {
    return perRun<CardState>();
}

void initDesignDatas(bool cardIsHeld) {
    CardState& state = cardState();
    if (!cardIsHeld) {
        // Carried over the replacement below, which also empties the records and decals and puts
        // decalOrder back to 90.
        const std::optional<Vec2> home = state.titleHome;
        state = CardState{.titleOrigin = defaultTitleOrigin(), .decalOrigin = defaultDecalOrigin()};
        state.titleHome = home;
    }
    // A held card's records are present already, so its choices survive.
    for (const Category& category : kCategories)
        if (!state.records.contains(category.key))
            state.records.emplace(category.key, defaultRecord(category));
}

std::string deviceFolder() {
    return G::iOSValue<std::string>("i4", "i5", "ipad");
}

}  // namespace extras::design
