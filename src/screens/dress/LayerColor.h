#pragma once

#include "screens/Screen.h"

namespace screens::dress {

/// The palette that tints a dress or a top. The tint goes with that one picture, and is kept nowhere.
class LayerColor : public Layer {
public:
    explicit LayerColor(const Node& figure);

    void open(int tag) {
        m_changeColorBigTag = tag;
        setVisible(true);
    }
    void close() { setVisible(false); }
    void changeImageColor(const std::vector<int>& tags, Color color) const;

private:
    const Node& m_modelLayer;
    int m_changeColorBigTag = kNoTag;
};

}  // namespace screens::dress
