#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A figure of pictures on moving bones, standing about the node's origin. Each slot's picture is a child
/// whose z order is the slot's index. A name that the skeleton does not know is logged and ignored.
class SkeletonNode : public Node {
public:
    /// `scale` enlarges the bones and their pictures, and leaves the node's own scale alone.
    SkeletonNode(SkeletonData data, float scale);

    /// The atlas is a list of sprite frames. Gives nothing when either file cannot be loaded.
    static std::shared_ptr<SkeletonNode> create(const std::string& dataFile, const std::string& atlasFile,
                                                float scale = 1);

    // An animation is an action of this node: it waits off stage, and ends with the node's cleanup.

    /// Plays from the beginning. One that does not loop stays in its last pose.
    void setAnimation(const std::string& name, bool loop = true);
    /// Loops the animation that has this place in the file, counted from 0.
    void playMovement(int index);
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }

    /// Dresses every slot anew. Where a skin has no picture, the default skin's shows.
    void setSkin(const std::string& skin);
    void changeSkinForSlot(const std::string& skin, const std::string& slot);
    void clearAttachment(const std::string& slot);

    // Boxes are in the node's own space, and empty where there is no picture.

    Rect getSkeletonBox() const;
    Rect getSlotBox(const std::string& slot) const;

    std::shared_ptr<Node> getNodeForSlot(const std::string& slot) const;
    /// Adds a child that follows the slot's bone, in place of any that the slot had.
    std::shared_ptr<Node> createNodeForSlot(const std::string& slot, int zOrder);

private:
    struct SlotNodes {
        std::shared_ptr<Sprite> picture;
        std::shared_ptr<Node> follower;
    };

    std::optional<size_t> findSlot(const std::string& name) const;
    const SkeletonData::Skin* findSkin(const std::string& name) const;
    void dress(size_t slot, const SkeletonData::Skin& skin);
    void play(const Animation& animation, bool loop);
    void advance(double seconds);
    void takePose();

    const SkeletonData m_data;
    const float m_figureScale;
    std::vector<SlotNodes> m_slots;

    const Animation* m_animation = nullptr;
    ActionHandle m_clock;
    bool m_loops = false;
    double m_time = 0;
    float m_timeScale = 1;
};

}  // namespace engine
