#pragma once

#include "base/Scene.h"
#include "base/layers/Layer.h"

namespace extras::story {

using namespace base;

/// What showStory takes.
struct Story {
    std::string image;
    float scale = 1;
    /// Called once, however the story ends.
    std::function<void()> closeHandler;
    /// It closes by itself after this long.
    double seconds = 6;
    bool hideBannerAd = true;
};

/// Shows the story picture in a popup over `parent`, until the player closes it or its time is up.
void showStory(Layer& parent, Story story);

/// A level that begins with its story sketch and a voice reading it, before the caller's own beginning.
class StoryScene : public Scene {
public:
    explicit StoryScene(int level, const SceneData& data = {}) : Scene(data), m_story_level(level) {}

    /// Runs `callback` after the story, or at once when there is none to tell. Gives its answer, if it ran.
    bool playStory(const std::function<bool()>& callback);

    virtual std::string getStoryImage() const;
    /// Nothing unless a scene says where its story goes.
    virtual std::shared_ptr<Layer> getStoryParentLayer() const { return nullptr; }
    virtual std::string getStoryVoiceOver() const;
    virtual bool canPlayStory() const { return true; }
    virtual bool hideBannerAd() const { return true; }

    const int m_story_level;

protected:
    std::optional<std::string> backgroundMusic() const override { return "sfx/levels.mp3"; }
};

}  // namespace extras::story
