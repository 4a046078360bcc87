#pragma once

#include "catalogue/BenchTable.h"
#include "kit/Prelude.h"
#include "kit/state/GameDatas.h"

namespace kit {

/// One element of a figure.
struct itemData {
    /// Its image, and the bottom-left corner of that in the figure.
    layoutData record;
    int z = 0;
    int tag = 0;
    int touch = kNoTouch;
    /// Tools paint or erase it.
    bool isScratch = false;
    /// For a scratch layer: it starts whole and is rubbed away.
    bool visible = true;
    float scale = 1;
};

/// How one clothing category is shown on a figure.
struct DressPartInfo {
    struct Exclusion {
        int tag;
        int row;
    };

    Records displayTable;
    int tag = 0;
    int z = 0;
    /// The categories that come off when this one is put on.
    std::vector<Exclusion> mutexTable;
};

/// One clothing category of a dress-up screen.
struct DressBenchRow {
    BenchItemRecord benchInfo;
    DressPartInfo frontPartTable;
    /// Its key in the model's outfit, and that entry once it has been bound.
    std::string key;
    std::shared_ptr<keyTable> entry;
};

using DressBenchRows = std::vector<DressBenchRow>;

/// What the dress-up hooks may use of a dressed figure.
class DressFigure : public SpriteLayer {
public:
    std::shared_ptr<DressBenchRows> m_benchTable;
    /// Added to the point at which an item sparkles.
    Vec2 m_particleOffset{0};
    /// Where it stands while no category is open.
    float m_originx = 0;
};

/// What they may use of a dress-up screen's root layer.
class DressRoom : public Layer {
public:
    /// Back to the model's own outfit and to the category strip.
    virtual void reset() = 0;
    /// The outfit only.
    virtual void SecReset() = 0;
    virtual DressFigure& figure() = 0;
};

}  // namespace kit
