#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/RunningAction.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

enum class NodeEvent { Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup };

/// Whether a removed node also loses its actions, or keeps them for another parent.
enum class Cleanup : bool { No, Yes };

/// How a node's own space reaches the target that is being drawn into.
struct DrawState {
    Transform transform{1};
    Tint tint{1};
};

/// A member of the scene graph. It owns its children and its actions, and passes its place, colour and
/// opacity on to all that is below it.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static size_t liveCount() { return s_liveCount; }
    /// The name of the most derived class, without its namespace.
    virtual std::string className() const;

    // The tree. Children are drawn by z order, those below 0 behind their parent, and ties in the order
    // added.

    void addChild(std::shared_ptr<Node> child, int zOrder, int tag);
    void addChild(std::shared_ptr<Node> child, int zOrder);
    void addChild(std::shared_ptr<Node> child);
    void removeChild(Node& child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* getParent() const { return m_parent; }
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return m_children; }
    /// The first child added with this tag.
    std::shared_ptr<Node> getChildByTag(int tag) const;
    template <typename T>
    std::shared_ptr<T> getChildByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(getChildByTag(tag));
    }

    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isOnStage() const { return m_presence != Presence::OffStage; }

    // Place. A node scales and turns about its anchor, a point given as a share of its content size.

    Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    Vec2 getScale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = Vec2(scale); }
    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size) { m_contentSize = size; }
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(Vec2 anchor) { m_anchorPoint = anchor; }
    /// Normally the position is the anchor's; while this is set it is the unscaled bottom-left corner's.
    bool ignoresAnchorForPosition() const { return m_ignoresAnchorForPosition; }
    void ignoreAnchorForPosition(bool ignore) { m_ignoresAnchorForPosition = ignore; }

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return apply(nodeToWorld(), point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return apply(inverted(nodeToWorld()), worldPoint); }
    /// In the parent's space.
    Rect getBoundingBox() const { return boundsOf(nodeToParent(), Rect::of(m_contentSize)); }
    Rect getWorldBox() const { return boundsOf(nodeToWorld(), Rect::of(m_contentSize)); }

    // Look.

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }
    Color getColor() const { return {m_color.r, m_color.g, m_color.b}; }
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }
    uint8_t getOpacity() const { return m_color.a; }
    void setOpacity(uint8_t opacity) { m_color.a = opacity; }
    /// Darkens the node apart from its colour, so that neither undoes the other. 1 is full brightness.
    void setBrightness(float brightness) { m_brightness = brightness; }

    // Actions. They wait while the node is off stage, and end with its cleanup.

    ActionHandle runAction(Action action, std::optional<int> tag = std::nullopt);
    ActionHandle getActionByTag(int tag) const;
    void stopActionByTag(int tag) const { getActionByTag(tag).stop(); }
    void stopAllActions();
    size_t getNumberOfRunningActions() const;

    // Drawing.

    /// Draws the node and all below it, as a child of something drawn with `parent`.
    void visit(Renderer& renderer, const DrawState& parent = {});

protected:
    /// Children hear of each event before their parent.
    virtual void onNodeEvent(NodeEvent) {}

    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node among its children. Overridden by nodes that clip them.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

private:
    friend class SceneStack;

    enum class Presence { OffStage, Arriving, Present, Leaving };

    void send(NodeEvent event);
    bool changePresence(NodeEvent event);
    void insertByZOrder(std::shared_ptr<Node> child);

    static inline size_t s_liveCount = 0;

    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    uint64_t m_childrenAdded = 0;
    uint64_t m_arrival = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Presence m_presence = Presence::OffStage;

    Vec2 m_position{0};
    Vec2 m_scale{1};
    Vec2 m_anchorPoint{0};
    Size m_contentSize;
    float m_rotation = 0;
    bool m_ignoresAnchorForPosition = false;

    bool m_isVisible = true;
    Color m_color = kWhite;
    float m_brightness = 1;
};

}  // namespace engine
