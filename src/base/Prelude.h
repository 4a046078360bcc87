#pragma once

#include <fmt/printf.h>

#include <utility>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "host/Utils.h"
#include "host/adverts/AdsPopupManager.h"

/// The few words of the engine and the host that all of the game speaks.
namespace base {

namespace actions = engine::actions;
namespace ease = engine::ease;
using engine::Action;
using engine::ActionHandle;
using engine::Color;
using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::TouchPhase;
using engine::Vec2;
using host::Utils;

inline engine::AudioEngine& audio() {
    return Director::get().audio();
}

inline engine::TextureCache& textures() {
    return Director::get().textures();
}

inline host::AdsPopupManager& adverts() {
    return host::AdsPopupManager::sharedManager();
}

/// One line of the log, printf-style.
template <typename... Args>
void cclog(std::string_view format, const Args&... args) {
    const std::string line = fmt::sprintf(format, args...) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// The path of one item of a list, from a pattern with "%d" in it.
inline std::string numbered(const std::string& pattern, int number) {
    return fmt::sprintf(pattern, number);
}

/// For callbacks that may come after the node has gone. Not in its constructor, when nothing owns it yet.
template <typename NodeType>
std::weak_ptr<NodeType> weakOf(NodeType& node) {
    return std::static_pointer_cast<NodeType>(node.shared_from_this());
}

/// Calls a copy of the handler, if there is one, so that it may replace itself or destroy its owner.
template <typename Handler, typename... Args>
void notify(Handler handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace base
