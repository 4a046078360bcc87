#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/Animation.h"

namespace engine {

/// What a skeleton's JSON file says. Points are design points, y up, and times are seconds.
///
///     {"bones": [{"name", "parent"?, "position": [x, y]}],
///      "slots": [{"name", "bone"}],
///      "skins": {SKIN: {SLOT: {"frame", "position": [x, y]}}},
///      "animations": [{"name", "seconds", "tracks": [
///          {"bone", "channel", "period", "lag"?, "steady"?, "keys": [[time, value]]}]}]}
struct SkeletonData {
    /// The skin that is worn at first, and that fills the gaps in the others.
    static constexpr const char* kDefaultSkin = "default";

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        /// Its pivot at rest, measured from its parent's.
        Vec2 position;
    };

    struct Slot {
        std::string name;
        size_t bone;
    };

    struct Attachment {
        SpriteFrame frame;
        /// Its bottom-left corner, measured from the bone's pivot.
        Vec2 position;
    };

    /// By the index of the slot.
    using Skin = std::map<size_t, Attachment>;

    /// Nothing when a file is missing or malformed, which is reported.
    static std::optional<SkeletonData> load(const std::string& dataFile, const std::string& atlasFile);

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::vector<Animation> animations;
};

/// The index of the bone, slot or animation of this name.
std::optional<size_t> indexOf(const auto& items, const std::string& name) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return index;
    }
    return std::nullopt;
}

}  // namespace engine
