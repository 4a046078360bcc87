#pragma once

#include "base/Prelude.h"
#include "base/Replaceable.h"
#include "engine/scene/LayerNode.h"

namespace base {

/// An interstitial, or one that promotes the studio's other games.
enum class AdType { FULLAD, CBCP };

/// What a switch hands on to the next screen.
struct SceneData {
    /// The advert to request while the screen loads.
    std::optional<AdType> adType;
};

/// A scene as the engine knows it, which an older kind of screen module builds directly. It can still hear of
/// the adverts while it runs.
class PlainScene : public engine::SceneNode {
public:
    /// Hears of every advert event while the scene runs, if it is set.
    std::function<void(std::string_view event)> AD_EVENT_HANDER;
    /// The name under which its class or table was published.
    std::string alias;
};

/// The base of every screen. A screen's only child is its root layer, which does all the rest.
class Scene : public PlainScene, public Replaceable {
public:
    explicit Scene(SceneData scene_data = {}) : m_scene_data(scene_data) {}

    const SceneData& getSceneData() const { return m_scene_data; }

    /// Receives the application's events while this is its current scene. Replaceable.
    virtual void handleEvent(int event_id, std::string_view event_data);
    /// Sends an event to the application's current scene, which need not be this one.
    void notifyEvent(int event_id, std::string_view event_data);

    /// Turns the calls of onUpdate on or off. Leaving the stage turns them off.
    void scheduleUpdate(bool enable);
    double getUpdateInverval() const { return m_update_interval; }

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onCleanup() {}
    virtual void onUpdate(double /*interval*/) {}

    /// Looped from the moment the scene enters.
    virtual std::optional<std::string> backgroundMusic() const { return std::nullopt; }
    /// Played once, half a second later.
    virtual std::optional<std::string> voiceOver() const { return std::nullopt; }

private:
    void onNodeEvent(engine::NodeEvent event) final;
    void Enter();
    void Exit();
    void EnterTransitionFinish();
    void ExitTransitionStart();

    SceneData m_scene_data;
    double m_update_interval = 0.04;
    ActionHandle m_schedule;
};

}  // namespace base
