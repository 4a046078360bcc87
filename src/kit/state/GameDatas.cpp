/*
 * Builds the outfits of the two models from constant tables with one row for each category and one
 * column for each id. Choosing an id or resetting builds a complete new map and swaps it in, so
 * whoever holds the earlier shared pointer still sees the old outfit. A rebuild can carry named
 * categories over from the map it replaces, while single entries are changed in place through
 * keyTable.
 */
#include "kit/state/GameDatas.h"

#include <span>

#include "base/Prelude.h"

namespace kit {
using base::cclog;
namespace {

/// One category's item and visibility for the ids 1 to 4.
struct Defaults {
    const char* key;
    // Column id - 1 belongs to an id, here and in show.
    std::array<int, 4> index;
    std::array<bool, 4> show;
    std::optional<int> resetID;
};

constexpr std::array kShown{true, true, true, true};
constexpr std::array kHidden{false, false, false, false};

// Id 2, for example, reads the second column: body 2, dress 10, shoe 5, hair 4, and sunglass 9,
// which is shown. Rows that end without a number have no resetID.
constexpr Defaults first_model_cfg_datas[] = {
    {"body", {1, 2, 3, 4}, kShown, 1},       {"dress", {1, 10, 6, 12}, kShown, 1},
    {"top", {1, 10, 6, 12}, kHidden, 1},     {"shoe", {2, 5, 11, 6}, kShown, 1},
    {"eyebrow", {3, 1, 3, 2}, kShown, 1},    {"pupil", {1, 6, 3, 7}, kShown, 1},
    {"hair", {22, 4, 9, 24}, kShown, 1},     {"headwear", {5, 15, 9, 11}, kShown},
    {"earring", {9, 8, 6, 7}, kHidden},      {"sunglass", {1, 9, 1, 11}, {false, true, false, true}},
    {"necklace", {8, 6, 9, 15}, kHidden},    {"bracelet", {3, 8, 3, 1}, kShown},
    {"handstuff", {14, 15, 11, 10}, kShown},
};

// Dress and top exclude each other here: id 3 shows the dress and hides the top, and the other ids
// do the reverse.
constexpr Defaults second_model_cfg_datas[] = {
    {"model", {1, 2, 3, 4}, kShown, 1},
    {"hair", {1, 2, 3, 4}, kShown, 1},
    {"headwear", {1, 2, 3, 4}, kShown},
    {"earring", {1, 2, 3, 4}, kShown},
    {"necklace", {1, 2, 3, 4}, kShown},
    {"bracelet", {1, 2, 3, 4}, kShown},
    {"dress", {1, 2, 3, 4}, {false, false, true, false}, 1},
    {"shoe", {1, 2, 3, 4}, kShown, 1},
    {"handstuff", {1, 2, 3, 4}, kShown},
    {"top", {1, 2, 3, 4}, {true, true, false, true}, 1},
};

std::shared_ptr<modelData> outfitOf(std::span<const Defaults> table, int id,
                                    const GameDatas::KeepSet& keepSet) {
    cclog("building the outfit of model id %d", id);
    auto outfit = std::make_shared<modelData>();
    for (const Defaults& row : table) {
        // An id outside 1 to 4 makes at() throw, and the caller's current outfit then stays in
        // place.
        GameDatas::configTable(*outfit, row.key, row.index.at(id - 1), row.show.at(id - 1), row.resetID,
                               keepSet);
    }
    return outfit;
}

int logged(const char* what, int id, const modelData& outfit) {
    cclog("%s: %d", what, id);
    GameDatas::printModelDatas(outfit);
    return id;
}

}  // namespace

void keyTable::setup(int item) {
    index = item;
    show = true;
    cclog("%s: setup %d", key, index);
}

// The index is left alone, so the entry still knows its last item.
void keyTable::hide() {
    show = false;
    cclog("%s: hide", key);
}

// Goes back to the item the outfit was built with, which need not be resetID: shoe starts as 2 for
// id 1, but its resetID is 1.
void keyTable::resetIndex() {
    index = indexDefault;
    cclog("%s: resetIndex %d", key, index);
}

void keyTable::resetShow() {
    show = showDefault;
    cclog("%s: resetShow %s", key, show);
}

GameDatas::GameDatas() : Singleton(globalSingletonError("GameDatas")) {
    initGameDatas();
}

void GameDatas::initGameDatas() {
    setModelID1(1);
    setModelID2(1);
}

void GameDatas::setModelID1(int id) {
    m_modelID1 = id;
    // Reads m_modelID1, so the id has to be stored first. No categories are kept, so even choosing
    // the same id again discards every change.
    initModelData1();
    logged("setModelID1", id, *m_modelData1);
}

void GameDatas::setModelID2(int id) {
    m_modelID2 = id;
    initModelData2();
    logged("setModelID2", id, *m_modelData2);
}

int GameDatas::getModelID1() const {
    return logged("getModelID1", m_modelID1, *m_modelData1);
}

int GameDatas::getModelID2() const {
    return logged("getModelID2", m_modelID2, *m_modelData2);
}

void GameDatas::initModelData1(const std::set<std::string>& keepSet) {
    // The old outfit is copied into the KeepSet before the assignment replaces it, so its entries
    // can still be read during the build.
    m_modelData1 = outfitOf(first_model_cfg_datas, m_modelID1, {keepSet, *m_modelData1});
}

void GameDatas::initModelData2(const std::set<std::string>& keepSet) {
    m_modelData2 = outfitOf(second_model_cfg_datas, m_modelID2, {keepSet, *m_modelData2});
}

void GameDatas::resetModelData1(const std::vector<std::string>& keepList) {
    initModelData1({keepList.begin(), keepList.end()});
}

void GameDatas::resetModelData2(const std::vector<std::string>& keepList) {
    initModelData2({keepList.begin(), keepList.end()});
}

void GameDatas::configTable(modelData& data, const std::string& key, int index, bool show,
                            std::optional<int> resetID, const KeepSet& keepSet) {
    // The one index and the one show value fill both the current and the default fields.
    keyTable& record = data[key] = {key, index, index, show, show, resetID};
    if (!keepSet.keys.contains(key)) return;
    cclog("%s: kept", key);
    // Only the current item and visibility are carried over; the defaults stay those of the new
    // id. If hair 30 is kept while id 1 is rebuilt, index is 30 and indexDefault is 22. A category
    // that the old outfit lacked keeps its new values.
    if (const auto kept = keepSet.previous.find(key); kept != keepSet.previous.end()) {
        record.index = kept->second.index;
        record.show = kept->second.show;
    }
}

void GameDatas::printModelDatas(const modelData& data) {
    cclog("---- an outfit of %d categories", data.size());
    cclog("---- end of the outfit");
}

}  // namespace kit
