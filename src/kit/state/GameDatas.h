#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/Run.h"

namespace kit {

/// What a model wears in one category.
struct keyTable {
    void setup(int item);
    void hide();
    void resetIndex();
    void resetShow();

    std::string key;
    /// Items count from 1.
    int index = 1;
    int indexDefault = 1;
    bool show = true;
    bool showDefault = true;
    /// The item that is left when the category is taken off; none for one that really comes off.
    std::optional<int> resetID;
};

/// An outfit, by category. Screens change it in place, which is how a choice reaches the later ones.
using modelData = std::map<std::string, keyTable>;

/// The chosen girl (model 1) and partner (model 2), each an id from 1 to 4, and what they wear.
class GameDatas : public base::Singleton<GameDatas> {
public:
    /// The categories that a rebuilt outfit takes over from the one before.
    struct KeepSet {
        std::set<std::string> keys;
        modelData previous;
    };

    GameDatas();
    void initGameDatas();

    /// Replaces that model's outfit by the id's own, so fetch it again afterwards.
    void setModelID1(int id);
    void setModelID2(int id);
    int getModelID1() const;
    int getModelID2() const;
    const std::shared_ptr<modelData>& getModelData1() const { return m_modelData1; }
    const std::shared_ptr<modelData>& getModelData2() const { return m_modelData2; }

    /// Back to the id's own outfit, but for the categories named.
    void initModelData1(const std::set<std::string>& keepSet = {});
    void initModelData2(const std::set<std::string>& keepSet = {});
    void resetModelData1(const std::vector<std::string>& keepList = {});
    void resetModelData2(const std::vector<std::string>& keepList = {});

    static void configTable(modelData& data, const std::string& key, int index, bool show,
                            std::optional<int> resetID = std::nullopt, const KeepSet& keepSet = {});
    static void printModelDatas(const modelData& data);

private:
    int m_modelID1 = 1;
    int m_modelID2 = 1;
    std::shared_ptr<modelData> m_modelData1 = std::make_shared<modelData>();
    std::shared_ptr<modelData> m_modelData2 = std::make_shared<modelData>();
};

inline GameDatas& getGameDatasInstance() {
    return GameDatas::getInstance();
}

}  // namespace kit
