#pragma once

#include <set>

#include "kit/bench/BenchLayer.h"
#include "screens/Screen.h"

namespace screens {

/// Touches wait this long after an activity opens, while its bench shows what it holds.
inline constexpr double kIntroDuration = 1.7;

struct Brushes {
    std::shared_ptr<Sprite> large = Sprite::create("dot-large.png");
    std::shared_ptr<Sprite> medium = Sprite::create("dot-medium.png");
    std::shared_ptr<Sprite> small = Sprite::create("dot-small.png");
    std::shared_ptr<Sprite> mini = Sprite::create("dot-mini.png");
};

/// The root layer of an activity in which a big face stands behind a bench of tools.
class BenchScreen : public Layer {
public:
    void onEnter() override;
    void onExit() override;
    bool onTouch(TouchPhase phase, Vec2 point) override;

protected:
    struct Setup {
        std::string benchBackground;
        std::string room;
        std::shared_ptr<Layer> figure;
        std::shared_ptr<BenchLayer> bench;
        std::shared_ptr<MenuLayer> (*createMenu)(const MenuExtras&);
        const ScreenSounds& sounds;
        TransitionMaker transitionToMap;
        /// Where the bench's last tool, the arrow, leads.
        const char* nextActivity;
        /// The photo has no bench in it, so the figure is lowered by this much for it.
        float captureOffset;
    };

    explicit BenchScreen(const Setup& setup);

    /// Gives the tools their work, once the brushes exist.
    virtual void configTools() = 0;
    virtual void onPagingDone(int currentPage) = 0;
    virtual void reset() = 0;
    /// The player has asked for the map or for the next activity.
    virtual void onMovingOn() {}

    ToolLayer& tool(int page, int slot) const { return *m_layerBench->getTool(page, slot); }
    /// The sound plays when the tool is first touched, and again after resetToolSounds.
    void playOnFirstTouch(ToolLayer& tool, const std::string& sound);
    void resetToolSounds() { m_toolsHeard.clear(); }

    const std::shared_ptr<Layer> m_layerBackground;
    const std::shared_ptr<BenchLayer> m_layerBench;
    const std::shared_ptr<MenuLayer> m_layerMenu;
    std::optional<Brushes> m_brushes;

private:
    void initBench();
    void initMenu(const Setup& setup);

    const ScreenSounds& m_sounds;
    std::set<int> m_toolsHeard;
};

}  // namespace screens
