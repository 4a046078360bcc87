#pragma once

#include "extras/design/CardState.h"
#include "extras/drawing/LayerDraw.h"
#include "extras/drawing/LayerFrame.h"

namespace extras::design {

/// The greeting card: grounding, shading, border and title stacked in a clipped rectangle, with decals
/// scattered over them and the signature in its corner. Nothing drawn on it shows outside it.
class Card : public LayerFrame {
public:
    enum Tag {
        kTitle = 201,
        kDecalPlaceholder = 204,
        kSignatureArea = 206,
        kBorder = 208,
        kShading = 209,
        kGrounding = 210,
        kSignature = 1001,
    };

    /// A card as the state describes it. It places itself.
    static std::shared_ptr<Card> create();
    explicit Card(Size size);

    /// Notes where the title and the decal placeholder now stand.
    void scratchMakeupLayer();
    void resetScratchMakeupLayer();

    /// Shows item `tag` of the category, or puts the category back for the take-off item.
    void chooseItem(const std::string& category, int tag);
    void createDacel(int number);
    /// The newest, or all.
    void removeDacels(bool removeAll = false);

    /// The signature popup, which `aCloseCallback` finishes and `closeHandler` closes.
    std::shared_ptr<Layer> createDrawNode(const std::function<void()>& closeHandler,
                                          const std::function<void()>& aCloseCallback);
    void reloadBrush(int colour);
    /// The picture in the signature area, if there is one.
    void removeSignature();

    std::shared_ptr<SpriteLayer> layer(Tag tag) const { return m_container->getChildByTag<SpriteLayer>(tag); }
    /// Whether a layer of the card lies wholly off it. Its scale does not count.
    bool isOutside(const Node& node) const;

    std::shared_ptr<LayerDraw> m_layerDraw;
    float m_shootScale = 1;
    float m_shootOffsetY = 0;

private:
    void build();
    void removeDecal(const std::shared_ptr<SpriteLayer>& decal);
};

/// The marks that make the next signature popup blank the signature file first.
struct SignatureMarks {
    bool s_firstTimeEnterScene = false;
    bool s_resetLayerDraw = false;
};
SignatureMarks& signatureMarks();

/// Where the signature is written, within the writable folder.
inline constexpr const char* kSignatureFile = "quorvel_sign_card.png";

}  // namespace extras::design
