/*
 * Turns a skeleton's JSON file into a SkeletonData whose parts refer to each other by index rather
 * than by name. load() reads the file and its atlas, then read() goes through bones, slots, skins
 * and animations in that order, because slots and tracks look up bones, and skins look up slots.
 * The helpers throw on bad input, and load() turns an exception into a report and an empty result.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

using Json = nlohmann::json;

size_t lookUp(const auto& items, std::string_view kind, const std::string& name) {
    if (const auto index = indexOf(items, name)) return *index;
    throw std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
}

Vec2 toPoint(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Zero and less are refused because Track::valueAt() divides by the period, and SkeletonNode wraps
// its time by the animation's length.
double toLength(const Json& seconds) {
    if (seconds.get<double>() <= 0) throw std::runtime_error("a length of time must be more than 0");
    return seconds;
}

Channel toChannel(const std::string& name) {
    static const std::map<std::string, Channel> kChannels = {{"x", Channel::X},
                                                             {"y", Channel::Y},
                                                             {"turn", Channel::Turn},
                                                             {"scale-x", Channel::ScaleX},
                                                             {"scale-y", Channel::ScaleY},
                                                             {"opacity", Channel::Opacity}};
    if (!kChannels.contains(name)) throw std::runtime_error(fmt::format("there is no channel '{}'", name));
    return kChannels.at(name);
}

Track readTrack(const Json& json, const SkeletonData& data) {
    Track track{.bone = lookUp(data.bones, "bone", json.at("bone")),
                .channel = toChannel(json.at("channel")),
                .period = toLength(json.at("period")),
                .lag = json.value("lag", 0.0),
                .isSteady = json.value("steady", false)};
    for (const Json& key : json.at("keys")) track.keys.push_back({key.at(0), key.at(1)});
    // Keys may share a time, which makes a jump: with values 0 and then 5 at time 1, valueAt(1)
    // gives 5.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw std::runtime_error("a track needs keys, in order of time");
    }
    return track;
}

SkeletonData::Skin readSkin(const Json& json, const SkeletonData& data) {
    SkeletonData::Skin skin;
    for (const auto& [slot, attachment] : json.items()) {
        // The atlas must be loaded by now; a frame that is not found fails the whole load rather
        // than leaving a gap.
        const auto frame = Director::get().textures().getSpriteFrame(attachment.at("frame"));
        if (!frame) throw std::runtime_error(fmt::format("the slot '{}' has no picture", slot));
        skin[lookUp(data.slots, "slot", slot)] = {*frame, toPoint(attachment.at("position"))};
    }
    return skin;
}

SkeletonData read(const Json& json) {
    SkeletonData data;
    for (const Json& bone : json.at("bones")) {
        std::optional<size_t> parent;
        // Only the bones read so far are searched, so a parent's index is less than its child's.
        // SkeletonNode::takePose() relies on that to place the bones in one pass.
        if (bone.contains("parent")) parent = lookUp(data.bones, "earlier bone", bone.at("parent"));
        data.bones.push_back({bone.at("name"), parent, toPoint(bone.at("position"))});
    }
    for (const Json& slot : json.at("slots")) {
        data.slots.push_back({slot.at("name"), lookUp(data.bones, "bone", slot.at("bone"))});
    }
    // The default skin exists even when the file has none, as SkeletonNode::dress() reads it with
    // at(), which throws on a missing key.
    data.skins[SkeletonData::kDefaultSkin] = {};
    for (const auto& [name, skin] : json.at("skins").items()) data.skins[name] = readSkin(skin, data);
    for (const Json& entry : json.at("animations")) {
        Animation animation{.name = entry.at("name"), .seconds = toLength(entry.at("seconds"))};
        for (const Json& track : entry.at("tracks")) animation.tracks.push_back(readTrack(track, data));
        data.animations.push_back(std::move(animation));
    }
    return data;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::load(const std::string& dataFile, const std::string& atlasFile) {
    Director& director = Director::get();
    const auto content = director.files().read(dataFile);
    // Frames are looked up straight after their atlas is read, so another's of the same name do no harm.
    if (!content || !director.textures().addSpriteFrames(atlasFile)) return std::nullopt;
    try {
        return read(Json::parse(*content));
    } catch (const std::exception& error) {
        // Broken JSON, missing fields, wrong types and unknown names all end here, so a half-read
        // skeleton is never returned.
        director.files().reportMissing(dataFile, error.what());
        return std::nullopt;
    }
}

}  // namespace engine
