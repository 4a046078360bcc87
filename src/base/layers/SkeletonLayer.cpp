/*
 * Hit tests a layer against the skeleton it holds and puts numbered pictures into that skeleton's
 * slots. Both point tests convert the point into the skeleton's own space, because setPosition
 * moves the skeleton and not the layer. The constructor throws rather than leave the skeleton
 * null, so the other methods use it unchecked.
 */
#include "base/layers/SkeletonLayer.h"

namespace base {
namespace {

constexpr int kPictureTag = 1;

}  // namespace

SkeletonLayer::SkeletonLayer(const std::string& data_file, const std::string& atlas_file, float scale)
    : m_skeleton(engine::SkeletonNode::create(data_file, atlas_file, scale)) {
    if (!m_skeleton) throw std::runtime_error("The skeleton " + data_file + " cannot be loaded.");
    addChild(m_skeleton, 1);
}

bool SkeletonLayer::touchHit(Vec2 point) {
    // The transparency test comes last, so a point outside the skeleton's box never reaches it.
    const bool isHit = isTouchEnabled && isVisible() &&
                       m_skeleton->getSkeletonBox().contains(m_skeleton->convertToNodeSpace(point)) &&
                       !Utils::transparentHitTest(*this, convertToNodeSpace(point));
    if (isHit) notify(m_touch_call_back, point);
    return isHit;
}

bool SkeletonLayer::pointInSlot(Vec2 point, const std::string& slot_name) const {
    const Rect box = m_skeleton->getSlotBox(slot_name);
    return !box.isEmpty() && box.contains(m_skeleton->convertToNodeSpace(point));
}

void SkeletonLayer::switchSlotWithNode(const SlotData& slot_data, int index) {
    m_skeleton->clearAttachment(slot_data.slot_name);
    auto holder = m_skeleton->getNodeForSlot(slot_data.slot_name);
    if (!holder) holder = m_skeleton->createNodeForSlot(slot_data.slot_name, slot_data.z_order);
    if (!holder) return;
    // All pictures share one tag, so the earlier one is found and removed here, before it is known
    // whether a new one will load.
    if (const auto old = holder->getChildByTag(kPictureTag)) holder->removeChild(*old);

    const auto picture = index > 0 ? Sprite::create(numbered(slot_data.format, index)) : nullptr;
    if (!picture) return;
    picture->setScale(slot_data.scale);
    // At scale 0.5 a position of (10, 20) becomes (5, 10).
    picture->setPosition(slot_data.position * slot_data.scale);
    picture->setRotation(-slot_data.rotation);
    holder->addChild(picture, 1, kPictureTag);
}

}  // namespace base
