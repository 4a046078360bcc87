#pragma once

#include "base/layers/ButtonLayer.h"
#include "base/layers/LayoutItem.h"
#include "base/layers/ToolLayer.h"

/// Small effects that activity screens share: blinking, frame loops, eyes that follow the finger, a board
/// that slides in, a squash when a tool is picked up, batches of scratch layers, numbered objects waiting to
/// be dropped, pointing arrows, and the layout records of the usual children. Each function stands alone.
namespace extras::effect_kit {
using base::Layer;
using base::LayoutItem;
using base::Node;
using base::Sprite;
using base::Vec2;

/// What the kit remembers of a node between calls. It lives as long as the node does.
struct Marks {
    /// The frame loop, and the picture swapping, last started for the node.
    engine::ActionHandle layerFrameAnimation;
    engine::ActionHandle layerChangeImageAnimation;
    /// Cleared when the object is laid out again; the screen sets it once the object has found its place.
    bool isDrop = false;
    std::weak_ptr<Node> arrowLayer;
};

/// The node's marks, made on first need.
Marks& marksOf(const Node& node);

// Blinking. Both stop whatever the node was doing first.

/// Off, on, off and on again, ending visible after 0.55 s.
void blinkLayer(Node& layer);
/// The same forever, without the closing pause: visible 0.25 s in every 0.55 s.
void blinkRepeatLayer(Node& layer);

using Operation = std::function<void()>;

/// Plays the named frames of the frame cache on the node, if it is a sprite, or on a sprite layer's picture.
/// Each start replaces the node's previous loop of this kind.
Operation layerFrameAnimation(const std::shared_ptr<Node>& layer, const std::string& frameFormat,
                              const std::vector<int>& numbers, double secondsPerFrame, bool loop);
/// Shows the numbered image files in turn as the node's picture. Each start replaces the previous one.
Operation layerChangeImageAnimation(const std::shared_ptr<Node>& layer, const std::string& imageFormat,
                                    const std::vector<int>& numbers, double secondsPerImage, bool loop);

/// Eyes that look towards the finger while it is on one of the layers or holds one of the tools.
struct MovingEye {
    std::shared_ptr<Node> eyesLayer;
    /// They keep their handler members and tap handler, but no longer their class's own touch handling.
    std::vector<std::shared_ptr<Layer>> touchLayers;
    std::vector<std::shared_ptr<base::ToolLayer>> tools;
};
void configMovingEye(const MovingEye& config);

/// Shows the board and its parent, and springs it in from beyond the right edge to the middle of the canvas.
void boardSlideAppear(Node* layer);

/// Squash and stretch back to full size; on putting down it waits a moment first.
void toolPickupEffect(Node& tool, bool pickUp);

/// A scratch layer and where it goes. x and y are its bottom-left corner.
struct ScratchRow {
    std::string image;
    /// Starts whole and is rubbed away; otherwise it starts empty and is painted in.
    bool scratchOut = true;
    float x = 0;
    float y = 0;
    int z = 0;
    int tag = 0;
};

/// One hit-testable scratch layer a row, each scratched with its own copy of the brush. Its picture is let go
/// while it is off stage and loaded again when it comes back.
void addScratchLayers(const std::vector<ScratchRow>& rows, Node& parent,
                      const std::shared_ptr<Sprite>& brush);
/// Makes the parent's scratch layer whole, or empty, again, and shows it.
void resetMaskLayer(int tag, Node& parent);

/// Numbered objects, tagged baseTag + 1 to baseTag + cout, whose pictures come from one of the three sources.
struct OneByOne {
    int z = 0;
    int baseTag = 0;
    /// How many.
    int cout = 0;
    /// The bottom-left corner of each, in order.
    std::vector<Vec2> xy;

    /// A sheet to load into the frame cache first, with the texture to cut its frames from.
    std::optional<std::string> plist;
    std::string plistImage;

    /// Each object is an image file, or a loop of these named frames, or a named frame.
    std::optional<std::string> imageFormat;
    std::vector<std::string> animateImages;
    std::optional<std::string> plistImageFormat;
};

/// Those of the objects that the parent has, in tag order.
std::vector<std::shared_ptr<Node>> getOneByOneLayers(const OneByOne& data, const Node& parent);
/// Makes the objects that are missing, brings back the others, and puts all at their corners, not dropped.
void newOneByOneLayers(const OneByOne& data, Node& parent, bool hide);

/// An arrow beside the layer, pointing at it from one of eight sides: 1 is above and the rest follow
/// clockwise. A layer keeps its first arrow.
void addArrowToLayer(Node& layer, int direction, bool repeat, bool hide,
                     std::optional<Vec2> point = std::nullopt);

/// A child to lay out, with its bottom-left corner at x and y.
struct LayoutRow {
    float x = 0;
    float y = 0;
    int z = 0;
    int tag = 0;
    /// An image file, or a sprite frame name for the frame builder.
    std::string image;
    /// For the buttons, called with the button that was clicked.
    std::function<void(base::ButtonLayer&)> action;
};

// One record a row, in order.

/// Pictures that take no touch.
std::vector<LayoutItem> modelStaticLayoutData(const std::vector<LayoutRow>& rows);
std::vector<LayoutItem> modelFrameAnimationLayoutData(const std::vector<LayoutRow>& rows);
/// Buttons hit only where they draw, that click at most every half second; plain ones neither dim nor wobble.
std::vector<LayoutItem> modelButtonLayoutData(const std::vector<LayoutRow>& rows);
std::vector<LayoutItem> modelButtonEffectLayoutData(const std::vector<LayoutRow>& rows);
/// Tools that can be picked up, and squash when they are picked up and put down.
std::vector<LayoutItem> modelToolLayoutData(const std::vector<LayoutRow>& rows);

}  // namespace extras::effect_kit
