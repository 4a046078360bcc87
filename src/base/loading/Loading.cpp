/*
 * Runs the wait behind a loading picture with three timers: a delayed advert request, a repeating
 * check and a closing pause. handleEvent only sets flags, and the check acts on them once
 * m_loadResourcesDone is set. The shared showing flag goes up in the constructor and comes down
 * just before m_onFinished is called.
 */
#include "base/loading/Loading.h"

#include "base/config/Event.h"
#include "base/config/GameConfig.h"

namespace base {
namespace {

constexpr double kRequestDelay = 1.5;
constexpr double kCheckPeriod = 0.1;
constexpr double kFinishDuration = 0.5;

struct LoadingState {
    bool isShowing = false;
};

}  // namespace

bool& Loading::s_isShowing() {
    return perRun<LoadingState>().isShowing;
}

Loading::Loading(std::shared_ptr<LoadingLayer> layer, std::optional<AdType> adType,
                 std::function<void()> onFinished)
    : m_layerLoading(std::move(layer)), m_adType(adType), m_onFinished(std::move(onFinished)) {
    s_isShowing() = true;
}

// The resume layer outlives every loading that uses it.
Loading::~Loading() {
    // The callbacks hold `this`, so a timer left running on that layer would call into a destroyed
    // object.
    for (const ActionHandle& timer : {m_requestActionHandle, m_checkActionHandle, m_finishActionHandle})
        timer.stop();
}

void Loading::scheduleShowAd() {
    m_wantsAd = m_adType && !config_game().DebugNoLoadingAdvertisement;
    if (m_wantsAd)
        m_requestActionHandle =
            m_layerLoading->runAction(actions::after(kRequestDelay, [this] { showAd(); }));
}

void Loading::showAd() const {
    // While this flag is up, checkFinishLogic does not count down its patience but goes straight
    // on to the retry or the finish.
    G::CBCPOn() = true;
    m_adType == AdType::CBCP ? adverts().showInterstitialCrossPromote() : adverts().showInterstitial();
}

void Loading::startChecking() {
    m_checkActionHandle = m_layerLoading->runAction(actions::every(kCheckPeriod, [this] {
        if (m_loadResourcesDone) checkFinishLogic();
    }));
}

void Loading::handleEvent(int event_id, std::string_view event_data) {
    if (event_id != Event::AdEvent) return;
    // A dismissal sets both flags, so it counts even if no report of showing came before it.
    if (event_data == host::advert_event::kInterstitialDidDismiss)
        m_ad_has_shown_closed = m_ad_has_shown = true;
    if (event_data == host::advert_event::kInterstitialDidShow) m_ad_has_shown = true;
}

void Loading::checkFinishLogic() {
    // Closed is tested before shown, since after a dismissal both are set and the next line would
    // wait for good.
    if (!m_wantsAd || m_ad_has_shown_closed) return FinishLoading();
    if (m_ad_has_shown) return;

    // A request that has brought nothing by the next check is taken to have failed.
    if (--m_checksLeft > 0 && !G::CBCPOn()) return;
    // The exchange returns false the first time, which allows one retry, and true from then on.
    if (std::exchange(m_retried, true)) return FinishLoading();
    m_checksLeft = kPatience;
    showAd();
}

void Loading::FinishLoading() {
    // Both stop before the fade, so that no later check finishes a second time and no delayed
    // request brings up an advert.
    m_checkActionHandle.stop();
    m_requestActionHandle.stop();

    if (const auto bar = m_layerLoading->getProgressing()) {
        bar->runAction(actions::fadeOut(kFinishDuration));
        if (const auto frame = m_layerLoading->getProgressBg()->getSprite())
            frame->runAction(actions::fadeOut(kFinishDuration));
    }
    m_finishActionHandle = m_layerLoading->getLoadingBg()->runAction(actions::after(kFinishDuration, [this] {
        s_isShowing() = false;
        // Nothing of this object is used after the call.
        m_onFinished();
    }));
}

}  // namespace base
