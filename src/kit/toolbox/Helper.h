#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/layers/ScratchLayer.h"
#include "base/layers/ToolLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/Prelude.h"

namespace kit {

class BenchLayer;

/// A layer whose children are emitters.
class ParticleLayer : public Layer {
public:
    void add(const std::string& file, Vec2 position, int z = 0, int tag = kNoTag);
    void stopAllSystem();
    void resetAllSystem();
};

/// The screens' toolbox. It keeps nothing, so all of it can be called on the class.
class Helper : public Singleton<Helper> {
public:
    /// Tags of the actions that are left running on a node.
    enum ActionTag { winkingAction = 1, displayAction };

    Helper() : Singleton(globalSingletonError("Helper")) {}

    // Placing. Without a parent the area is the canvas's size, from the corner of the screen.

    /// Where `node` must be for its relative point `position` to lie on the same point of `parent`.
    static Vec2 getAutoPosition(const Node* parent, const Node* node = nullptr, Vec2 position = Vec2(0.5F),
                                Vec2 offset = Vec2(0));
    static Vec2 getCenterPos(const Node& node) { return getAutoPosition(&node); }
    static void setNodeToCenter(Node& node, Vec2 offset = Vec2(0), const Node* parent = nullptr);
    static void setNodeToCenterX(Node& node, float offsetX = 0, const Node* parent = nullptr);
    static void setNodeToCenterY(Node& node, float offsetY = 0, const Node* parent = nullptr);
    /// From 1 to n.
    static int randI(int n) { return Director::get().random().whole(1, n); }

    // Timed effects.

    /// When it is not enabled the eyes stay shut.
    static void winkEyes(Node& closedEyesLayer, bool enabled);
    /// Ignored while the node runs any action.
    static void dropWater(SpriteLayer& nodeWater);
    static std::shared_ptr<SpriteLayer> createAnimateSprite(const std::string& imageFormat, int imageStartNum,
                                                            int imageEndNum, double interval = 0.2,
                                                            std::function<void()> animateCallBackFunc = {});

    // Scratch layers.

    /// Off stage the layer lets its image go, and it comes back with this one. What is painted stays.
    static std::shared_ptr<ScratchLayer> addScratchLayer(const std::string& scratchImage, bool isScratchOut,
                                                         std::shared_ptr<Sprite> brushSprite,
                                                         Node& parentLayer, Vec2 corner, int z, int tag);
    static void setScratchImage(ScratchLayer& layer, bool isScratchOut, const std::string& scratchImage,
                                bool needReset = false);

    // Backings and rectangles. `expand` grows a rectangle about its centre.

    static void addColorLayer(Node& layerParent, const Rect& rect, int zorder = 999, int tag = 1024,
                              Color color = engine::kWhite);
    static void addNodeColorLayer(Node& node, int zorder = -999, int tag = 1024, Color color = engine::kWhite,
                                  Size expand = {});
    static Rect getRectBySprite(const Node& sprite, Size expand = {});
    /// Without the sprite's own scale and rotation.
    static Rect getWorldRectBySprite(const Node& sprite, Size expand = {});
    static void printRect(const Rect& rect);
    static std::shared_ptr<SpriteLayer> createFullScreenDarkLayer();

    // Decoration.

    static std::shared_ptr<ParticleLayer> createParticle();
    static std::shared_ptr<ParticleLayer> createFlowersParticle();
    static std::shared_ptr<ParticleLayer> createTapParticle();

    // Files.

    /// Null for a file that is missing or is not JSON, which is reported.
    static nlohmann::json getTableByJsonFile(const std::string& data_file);
    /// A picture for each item of the file, named after it and centred on its x and y.
    static std::shared_ptr<Layer> createNodeByJsonFile(const std::string& data_file,
                                                       const std::string& imagePrefix = {},
                                                       std::shared_ptr<Layer> nodeParent = nullptr);

    // Aids that act only in the desktop preview.

    /// Sprite layers made from now on show their box, until the reset.
    static void set_debug_func_SpriteLayer_setSprite();
    static void reset_debug_func_SpriteLayer_setSprite();
    static void addDebugColorLayer(Node& layerParent, const Rect& rect, int zorder = 999, int tag = 1024,
                                   Color color = engine::kWhite);
    static void addNodeDebugColorLayer(Node& node, int zorder = -999, Size expand = {});
    /// The four brush sizes follow the tool's tip while it is dragged.
    static void showDebugSingleToolPointSprite(Node* layerParent, ToolLayer& tool);
    static void showDebugToolPointSprite(Node& layerParent, const BenchLayer& layerBench);
};

inline Helper& getHelperInstance() {
    return Helper::getInstance();
}

}  // namespace kit
