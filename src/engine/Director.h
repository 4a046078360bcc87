#pragma once

#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Current.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/SceneStack.h"
#include "engine/text/FallbackFonts.h"

namespace engine {

/// The kind of device that the game believes it runs on.
enum class Platform { IPhone, IPad, Android, Desktop };

/// Owns the engine for one run. It has no clock and no window of its own: the host hands it time and input,
/// and tells it when to draw. Every node and texture must be gone before the host's GL context is.
class Director : public Current<Director> {
public:
    struct Setup {
        Platform platform = Platform::Desktop;
        /// The device's screen, in pixels and in design points.
        Size frameSize;
        Size visibleSize;
        std::filesystem::path root;
        std::filesystem::path writableFolder;
    };

    explicit Director(const Setup& setup);
    ~Director();

    Platform getTargetPlatform() const { return m_setup.platform; }
    Size getFrameSize() const { return m_setup.frameSize; }
    Size getVisibleSize() const { return m_setup.visibleSize; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    FileUtils& files() { return m_files; }
    Renderer& renderer() { return m_renderer; }
    TextureCache& textures() { return m_textures; }
    AudioEngine& audio() { return m_audio; }
    FallbackFonts& fallbackFonts() { return m_fallbackFonts; }
    Scheduler& scheduler() { return m_scheduler; }
    Random& random() { return m_random; }

    // Scenes change between frames, never during the call that asks for it.

    void runWithScene(std::shared_ptr<SceneNode> scene) { pushScene(std::move(scene)); }
    void replaceScene(std::shared_ptr<SceneNode> scene) { m_scenes.replace(std::move(scene)); }
    void pushScene(std::shared_ptr<SceneNode> scene) { m_scenes.push(std::move(scene)); }
    /// Popping the last scene ends the application.
    void popScene();
    const std::shared_ptr<SceneNode>& getRunningScene() const { return m_scenes.running(); }

    void end() { m_hasEnded = true; }
    bool hasEnded() const { return m_hasEnded; }

    /// While paused no time passes for actions, timers and particles.
    void pause() { m_isPaused = true; }
    void resume() { m_isPaused = false; }
    bool isPaused() const { return m_isPaused; }

    // For the host.

    void step(Duration time);
    /// Draws the running scene into the renderer's present target.
    void draw();
    void touch(TouchPhase phase, Vec2 point);
    void backKey();
    /// Takes every scene off the stage, with the usual events.
    void dropScenes();

private:
    void changeScenes();
    SceneNode* sceneTakingInput() const;

    Setup m_setup;
    FileUtils m_files;
    Renderer m_renderer;
    TextureCache m_textures{m_files};
    AudioEngine m_audio{m_files};
    FallbackFonts m_fallbackFonts;
    Scheduler m_scheduler;
    Random m_random;
    InputDispatcher m_input;
    SceneStack m_scenes;
    bool m_isPaused = false;
    bool m_hasEnded = false;
};

}  // namespace engine
