#pragma once

#include "base/Scene.h"
#include "base/loading/LoadingLayerUI.h"

namespace base {

/// The wait behind a loading picture: it requests an advert, waits for it to be closed or gives up after one
/// retry, and holds the picture for half a second more. Its timers run on the picture's layer.
class Loading {
public:
    /// Whether a loading scene or a resume overlay has been made and has not finished.
    static bool& s_isShowing();

    Loading(std::shared_ptr<LoadingLayer> layer, std::optional<AdType> adType,
            std::function<void()> onFinished);
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    void scheduleShowAd();
    void startChecking();
    /// Adverts may report from the background, so this only takes note; the next check acts.
    void handleEvent(int event_id, std::string_view event_data);

    const std::shared_ptr<LoadingLayer> m_layerLoading;
    /// The checks wait for this.
    bool m_loadResourcesDone = false;

private:
    /// Three seconds of checks.
    static constexpr int kPatience = 30;

    void showAd() const;
    void checkFinishLogic();
    void FinishLoading();

    std::optional<AdType> m_adType;
    std::function<void()> m_onFinished;
    ActionHandle m_requestActionHandle;
    ActionHandle m_checkActionHandle;
    ActionHandle m_finishActionHandle;
    int m_checksLeft = kPatience;
    bool m_wantsAd = false;
    bool m_retried = false;
    bool m_ad_has_shown = false;
    bool m_ad_has_shown_closed = false;
};

}  // namespace base
