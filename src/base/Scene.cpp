/*
 * Turns the engine's node events into the hooks that screens override. onNodeEvent passes an event
 * to a private step that does the framework's share, such as starting the music, and then calls
 * the hook, so an override need not call its base version. Cleanup goes straight to its hook.
 */
#include "base/Scene.h"

#include "base/GameApplication.h"

namespace base {

void Scene::handleEvent(int, std::string_view) {
    cclog(">>>>> Scene:handleEvent");
}

void Scene::notifyEvent(int event_id, std::string_view event_data) {
    game_app().notifyEvent(event_id, event_data);
}

void Scene::scheduleUpdate(bool enable) {
    cclog(">>>>> Scene:scheduleUpdate(%s) %s", enable, className());
    // Without this, enabling twice would leave two schedules running.
    m_schedule.stop();
    // onUpdate receives the nominal 0.04 seconds, not the time that has really passed.
    if (enable)
        m_schedule = runAction(actions::every(m_update_interval, [this] { onUpdate(m_update_interval); }));
}

void Scene::onNodeEvent(engine::NodeEvent event) {
    switch (event) {
        case engine::NodeEvent::Enter: return Enter();
        case engine::NodeEvent::Exit: return Exit();
        case engine::NodeEvent::EnterTransitionFinish: return EnterTransitionFinish();
        case engine::NodeEvent::ExitTransitionStart: return ExitTransitionStart();
        case engine::NodeEvent::Cleanup: return onCleanup();
    }
}

void Scene::Enter() {
    cclog(">>>>> Scene:Enter %s", className());
    if (const auto music = backgroundMusic()) audio().playMusic(*music);
    if (const auto voice = voiceOver()) {
        cclog(">>>> voice_over :%s", *voice);
        // Captures the path by value, as the local is gone when the action fires.
        runAction(actions::after(0.5, [voice] { audio().playEffect(*voice); }));
    }
    onEnter();
}

void Scene::Exit() {
    cclog(">>>>> Scene:Exit %s", className());
    // Stops the updates before onExit, so the hook can take down what onUpdate uses.
    scheduleUpdate(false);
    onExit();
}

void Scene::EnterTransitionFinish() {
    cclog(">>>>> Scene:EnterTransitionFinish %s", className());
    onEnterTransitionFinish();
}

void Scene::ExitTransitionStart() {
    cclog(">>>>> Scene:ExitTransitionStart %s", className());
    onExitTransitionStart();
}

}  // namespace base
