#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Director.h"
#include "host/Analytics.h"
#include "host/Application.h"
#include "host/Options.h"
#include "host/adverts/AdsPopupManager.h"
#include "host/device/Window.h"
#include "host/net/HttpClient.h"
#include "host/overlay/Overlay.h"
#include "host/storage/KeyValueStore.h"

namespace host {

/// The device that the game runs on, and the one owner of everything that lasts for a run. Whoever holds it
/// supplies the time and the input: the window's MainLoop, a script or a test.
class Host : public engine::Current<Host> {
public:
    Host(Options options, Display display);
    ~Host();

    void launch(std::unique_ptr<Application> application);

    /// Lets one frame's time pass.
    void step();
    /// Draws the game, and over it the dialogs and adverts, into the renderer's present target.
    void draw();

    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void backKey();
    void enterBackground();
    void enterForeground();

    /// On Android a full-screen advert is another activity, which sends the game to the background.
    void setCoveredByAdvert(bool covered);
    /// Runs `work` at the start of the next step, so that no answer arrives inside the call that asked for
    /// it.
    void post(std::function<void()> work) { m_posted.push_back(std::move(work)); }

    const Options& options() const { return m_options; }
    Window& window() { return m_window; }
    engine::Director& director() { return m_director; }
    Overlay& overlay() { return m_overlay; }
    HttpClient& http() { return m_http; }
    KeyValueStore& store() { return m_store; }
    Analytics& analytics() { return m_analytics; }
    AdsPopupManager& adverts() { return *m_adverts; }
    void replaceAdverts(std::unique_ptr<AdsPopupManager> adverts) { m_adverts = std::move(adverts); }
    const Application* application() const { return m_application.get(); }

private:
    enum class TouchOwner { Nobody, Game, Overlay };

    bool isInBackground() const { return m_isMinimised || m_isCoveredByAdvert; }
    void announceVisibility();

    // In this order: each may hold things that need those before it.
    Options m_options;
    Window m_window;
    engine::Director m_director;
    Overlay m_overlay;
    HttpClient m_http;
    KeyValueStore m_store;
    Analytics m_analytics;
    std::unique_ptr<AdsPopupManager> m_adverts;
    std::vector<std::function<void()>> m_posted;
    std::unique_ptr<Application> m_application;

    TouchOwner m_touchOwner = TouchOwner::Nobody;
    engine::Vec2 m_lastGamePoint{0};
    bool m_isMinimised = false;
    bool m_isCoveredByAdvert = false;
};

}  // namespace host
