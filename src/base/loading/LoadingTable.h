#pragma once

#include "base/Scene.h"
#include "base/config/Preload.h"

namespace base {

/// The older loading scenes' way in: a function that builds a ready scene, which waits for its advert and
/// then shows the scene that the given function returns. A module that brings one puts it in
/// G::scene_loading(); the game's own loading scene stays as it was.
struct LoadingTable {
    using NextScene = std::function<std::shared_ptr<engine::SceneNode>()>;
    /// Missing lists are skipped; the advert type is "CBCP", "TP" or anything else, which means none.
    std::function<std::shared_ptr<PlainScene>(std::optional<PreloadList> lists, NextScene nextSceneCreateFunc,
                                              std::optional<std::string> adType)>
        create;
};

}  // namespace base

namespace G {

/// Set only while a module of the older loading scenes is loaded.
std::optional<base::LoadingTable>& scene_loading();

}  // namespace G
