#pragma once

#include "base/config/Preload.h"
#include "base/loading/Loading.h"

namespace base {

/// Stands between two screens, so that the old one is gone before the new one is built.
class LoadingScene : public Scene {
public:
    /// `nextSceneCreateFunc` builds the next screen and shows it.
    LoadingScene(PreloadList preload, std::function<void()> nextSceneCreateFunc,
                 std::optional<AdType> adType);

    void handleEvent(int event_id, std::string_view event_data) override;

private:
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;

    PreloadList m_preload;
    Loading m_loading;
};

}  // namespace base
