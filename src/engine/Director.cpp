/*
 * Runs each frame for the host: scene requests wait in the stack until step applies them around
 * the scheduler's turn, and draw and input go to the running scene.
 */
#include "engine/Director.h"

namespace engine {

Director::Director(const Setup& setup) : m_setup(setup), m_files(setup.root, setup.writableFolder) {}

Director::~Director() {
    // Done in the body, while the textures, audio and scheduler that leaving scenes may use still
    // exist.
    dropScenes();
}

void Director::popScene() {
    m_scenes.pop();
    if (m_scenes.isEmpty()) end();
}

void Director::step(Duration time) {
    changeScenes();
    if (!m_isPaused && !m_hasEnded) m_scheduler.step(time);
    // Applies what actions and timers just asked for, so that the next draw shows it.
    changeScenes();
    m_textures.takeDecoded();
}

void Director::changeScenes() {
    m_hasEnded ? dropScenes() : m_scenes.update();
}

void Director::dropScenes() {
    // An exit hook may ask for yet another scene.
    do {
        m_scenes.clear();
        m_scenes.update();
    } while (!m_scenes.isEmpty());
}

void Director::draw() {
    if (const auto& scene = m_scenes.running()) scene->visit(m_renderer);
}

void Director::touch(TouchPhase phase, Vec2 point) {
    m_input.touch(sceneTakingInput(), phase, point);
}

void Director::backKey() {
    if (SceneNode* scene = sceneTakingInput()) InputDispatcher::backKey(*scene);
}

SceneNode* Director::sceneTakingInput() const {
    // Null during a transition, so nobody gets input then.
    return m_scenes.isInTransition() ? nullptr : m_scenes.running().get();
}

}  // namespace engine
