#pragma once

#include "kit/state/GameContext.h"
#include "screens/Screen.h"

namespace screens::dress {

/// The girl or her partner, dressed as the outfit says. It is built from what the GameContext holds, and
/// writes every change straight into that outfit. Rows count from 1.
class LayerModel : public DressFigure {
public:
    LayerModel();

    void onEnter() override;

    const DressBenchRow& row(int number) const { return m_benchTable->at(number - 1); }
    void putOn(int rowNumber, int item);
    /// A category that she cannot do without falls back to its plainest item.
    void takeOff(int rowNumber);
    void resetOutfit();
    /// At the place where the item is about to appear.
    void sparkle(int rowNumber, int item);

private:
    enum Emitter { clothes = 202, earring1, earring2, part };

    std::shared_ptr<SpriteLayer> elementOf(const DressBenchRow& category) const {
        return getChildByTag<SpriteLayer>(category.frontPartTable.tag);
    }
    void addElement(const DressBenchRow& category);
    void takeOffExcluded(const DressBenchRow& category);
    void fire(Emitter emitter, Vec2 point) const;
};

/// A figure from the context, placed, and with the made-up face if it is the girl's.
std::shared_ptr<LayerModel> newLayerModel();

/// Points the rows at their entries in the outfit, and the context at all three.
void describeModel(int modelID, const std::shared_ptr<modelData>& outfit,
                   const std::shared_ptr<DressBenchRows>& rows);

}  // namespace screens::dress
