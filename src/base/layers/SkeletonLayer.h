#pragma once

#include "base/layers/Layer.h"
#include "engine/skeleton/SkeletonNode.h"

namespace base {

/// A skeletal animation that is touched only where it draws something.
class SkeletonLayer : public Layer {
public:
    /// A numbered picture to show in a slot, in place of the skeleton's own.
    struct SlotData {
        std::string slot_name;
        int z_order = 0;
        float scale = 1;
        std::string format;
        /// Before scaling.
        Vec2 position{0};
        /// Counter-clockwise.
        float rotation = 0;
    };

    /// Throws when the files cannot be loaded.
    SkeletonLayer(const std::string& data_file, const std::string& atlas_file, float scale = 1);

    const std::shared_ptr<engine::SkeletonNode>& getSkeleton() const { return m_skeleton; }
    /// Moves the skeleton within the layer, which itself stays where it is.
    void setPosition(Vec2 point) { m_skeleton->setPosition(point); }

    bool touchHit(Vec2 point) override;
    /// Called by every hit test that succeeds.
    void setTouchCallBack(std::function<void(Vec2)> call_back) { m_touch_call_back = std::move(call_back); }
    bool pointInSlot(Vec2 point, const std::string& slot_name) const;

    void setSkin(const std::string& skin_name) { m_skeleton->setSkin(skin_name); }
    void changeSkinForSlot(const std::string& skin_name, const std::string& slot_name) {
        m_skeleton->changeSkinForSlot(skin_name, slot_name);
    }
    /// An index of 0 leaves the slot empty.
    void switchSlotWithNode(const SlotData& slot_data, int index);

private:
    std::shared_ptr<engine::SkeletonNode> m_skeleton;
    std::function<void(Vec2)> m_touch_call_back;
};

}  // namespace base
