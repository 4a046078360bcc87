#pragma once

#include <array>

namespace base {

/// The framework's modules, in the order in which the start loads them.
inline constexpr std::array kScriptList{
    "base/Scene",
    "base/Layer",
    "base/ScrollLayer",
    "base/ScratchLayer",
    "base/SkeletonLayer",
    "base/LayoutData",
    "base/SpriteLayer",
    "base/ButtonLayer",
    "base/ToolLayer",
    "extern/Helper",
    "extern/GlobalObj",
    "extern/MenuLayer",
    "extern/SceneLoading",
    "extern/BenchLayer",
    "extern/LayerFrame",
    "extern/LayerDraw",
    "lib/gamelib",
    "lib/MoreGamesUI",
    "config/event",
    "config/config_preload",
    "config/config_sidebar",
    "config/config_tools",
    "config/config_bench",
    "config/config_menu",
    "config/config_popup",
    "config/config_scene_effects",
};

}  // namespace base
