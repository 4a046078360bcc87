/*
 * Shows a skeleton as child nodes, a sprite for each dressed slot and a plain follower node where
 * one was asked for. play() starts a clock whose steps reach advance(), which moves m_time on and
 * calls takePose(); that builds the pose of each bone afresh and puts it on the nodes of the
 * slots. Putting on a skin or creating a follower calls takePose() too, so a new node stands in
 * its place at once, even when no animation plays.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void drop(auto& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

void put(Node& node, const Pose& pose) {
    node.setPosition(pose.position);
    node.setScale(pose.scale);
    node.setRotation(pose.rotation);
    // Opacity stays within 0 to 1, as applyTo() clamps each factor, so the result fits a byte: 0.5
    // gives 128.
    node.setOpacity(static_cast<uint8_t>(std::lround(pose.opacity * 255)));
}

}  // namespace

SkeletonNode::SkeletonNode(SkeletonData data, float scale)
    : m_data(std::move(data)), m_figureScale(scale), m_slots(m_data.slots.size()) {
    setSkin(SkeletonData::kDefaultSkin);
}

std::shared_ptr<SkeletonNode> SkeletonNode::create(const std::string& dataFile, const std::string& atlasFile,
                                                   float scale) {
    auto data = SkeletonData::load(dataFile, atlasFile);
    return data ? std::make_shared<SkeletonNode>(std::move(*data), scale) : nullptr;
}

void SkeletonNode::setAnimation(const std::string& name, bool loop) {
    const auto index = indexOf(m_data.animations, name);
    if (!index) return log("The skeleton has no animation '{}'", name);
    play(m_data.animations[*index], loop);
}

void SkeletonNode::playMovement(int index) {
    if (index < 0 || index >= std::ssize(m_data.animations))
        return log("The skeleton has no animation {}", index);
    play(m_data.animations[static_cast<size_t>(index)], true);
}

void SkeletonNode::play(const Animation& animation, bool loop) {
    // This points into m_data.animations, so that list must not change while the animation is in
    // use.
    m_animation = &animation;
    m_loops = loop;
    m_time = 0;
    takePose();

    // The action only counts seconds, so that the time scale may change at any moment.
    m_clock.stop();
    // `before` holds the last progress, so advance() gets the step alone: 0.25 and then 0.4 makes
    // a step of 0.15.
    m_clock = runAction(actions::repeatForever(actions::tween(1, [this](Node&) {
        return [this, before = 0.0](double now) mutable { advance(now - std::exchange(before, now)); };
    })));
}

void SkeletonNode::advance(double seconds) {
    const double length = m_animation->seconds;
    m_time += seconds * m_timeScale;
    // glm::mod() rounds down, so a negative time scale loops backwards: with a length of 2, -0.5
    // becomes 1.5. Without a loop, clamp() returns the length itself at the end, so the comparison
    // below can be exact.
    m_time = m_loops ? glm::mod(m_time, length) : std::clamp(m_time, 0.0, length);
    if (!m_loops && m_time == length) m_clock.stop();
    takePose();
}

void SkeletonNode::takePose() {
    std::vector<Pose> poses;
    for (const SkeletonData::Bone& bone : m_data.bones) poses.push_back({.position = bone.position});
    if (m_animation) m_animation->applyTo(poses, m_time);
    for (size_t bone = 0; bone < poses.size(); ++bone) {
        // Parents come before their children, so the parent's pose is already in the skeleton's
        // space.
        if (const auto parent = m_data.bones[bone].parent) poses[bone] = poses[bone].within(poses[*parent]);
    }

    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        const auto& [picture, follower] = m_slots[slot];
        Pose pose = poses[m_data.slots[slot].bone];
        pose.position *= m_figureScale;
        // The follower takes the figure's scale in its position alone: at 0.5, a bone at x = 100
        // puts both nodes at 50, but just the picture is halved in size.
        if (follower) put(*follower, pose);
        pose.scale *= m_figureScale;
        if (picture) put(*picture, pose);
    }
}

void SkeletonNode::setSkin(const std::string& skin) {
    const auto* pictures = findSkin(skin);
    if (!pictures) return;
    for (size_t slot = 0; slot < m_slots.size(); ++slot) dress(slot, *pictures);
    takePose();
}

void SkeletonNode::changeSkinForSlot(const std::string& skin, const std::string& slot) {
    const auto* pictures = findSkin(skin);
    const auto index = findSlot(slot);
    if (!pictures || !index) return;
    dress(*index, *pictures);
    takePose();
}

void SkeletonNode::clearAttachment(const std::string& slot) {
    if (const auto index = findSlot(slot)) drop(m_slots[*index].picture);
}

void SkeletonNode::dress(size_t slot, const SkeletonData::Skin& skin) {
    auto& picture = m_slots[slot].picture;
    drop(picture);
    // A slot missing from the skin wears the default skin's picture, and stays bare if that has
    // none.
    const auto& worn = skin.contains(slot) ? skin : m_data.skins.at(SkeletonData::kDefaultSkin);
    if (!worn.contains(slot)) return;

    const auto& [frame, position] = worn.at(slot);
    picture = std::make_shared<Sprite>(frame);
    // The anchor is the bone's pivot as a share of the picture: a corner at (-20, -10) on a
    // picture of 100 by 50 gives (0.2, 0.2).
    picture->setAnchorPoint(-position / frame.rect.size().extent());
    addChild(picture, static_cast<int>(slot));
}

Rect SkeletonNode::getSkeletonBox() const {
    // Empty until the first picture, so that no zero rectangle is counted into the box.
    std::optional<Rect> all;
    for (const SlotNodes& slot : m_slots) {
        if (!slot.picture) continue;
        const Rect box = slot.picture->getBoundingBox();
        all = all ? Rect::between(glm::min(all->low(), box.low()), glm::max(all->high(), box.high())) : box;
    }
    return all.value_or(Rect{});
}

Rect SkeletonNode::getSlotBox(const std::string& slot) const {
    const auto index = findSlot(slot);
    return index && m_slots[*index].picture ? m_slots[*index].picture->getBoundingBox() : Rect{};
}

std::shared_ptr<Node> SkeletonNode::getNodeForSlot(const std::string& slot) const {
    const auto index = findSlot(slot);
    return index ? m_slots[*index].follower : nullptr;
}

std::shared_ptr<Node> SkeletonNode::createNodeForSlot(const std::string& slot, int zOrder) {
    const auto index = findSlot(slot);
    if (!index) return nullptr;
    auto& follower = m_slots[*index].follower;
    // A slot has one follower at most, so an earlier one leaves the tree even if a caller still
    // holds it.
    drop(follower);
    follower = std::make_shared<Node>();
    addChild(follower, zOrder);
    takePose();
    return follower;
}

std::optional<size_t> SkeletonNode::findSlot(const std::string& name) const {
    const auto index = indexOf(m_data.slots, name);
    if (!index) log("The skeleton has no slot '{}'", name);
    return index;
}

const SkeletonData::Skin* SkeletonNode::findSkin(const std::string& name) const {
    if (m_data.skins.contains(name)) return &m_data.skins.at(name);
    log("The skeleton has no skin '{}'", name);
    return nullptr;
}

}  // namespace engine
