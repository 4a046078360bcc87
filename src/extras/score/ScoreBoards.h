#pragma once

#include <array>

#include "base/layers/ButtonLayer.h"

/// Two overlays that show a score the caller hands in: the star strip of the spa, and the board at the end of
/// a stage. Nothing here works a score out.
namespace extras::score {

/// Three slots whose earned stars fly up into one big star.
class SpaScore : public base::Layer {
public:
    enum Tag { kBigStar = 1, kFirstSlot = 2, kFirstStar = 6, kShown = 1'231'234 };

    SpaScore();
    static std::shared_ptr<SpaScore> createScoreLayer() { return std::make_shared<SpaScore>(); }
    /// Fixes where the stars stand, from the canvas as it is now.
    static void placeStars();
    /// A new strip over the parent.
    static std::shared_ptr<SpaScore> showScoreLayer(base::Node& parent);

    /// From 0 to 3.
    void FadeAndScaleIn(int stars);
    void selectShowIcon(int stars);

    std::array<int, 3> levelFlags{};
};

/// A board that slides in, fills its four slots with the level icons reached, and offers the way on to the
/// make-up table or to the map.
class Score : public base::Layer {
public:
    enum Tag {
        kBackground = 1,
        kFirstSlot = 2,
        kFirstIcon = 6,
        kMakeupButton = 6060,
        kMapButton = 6061,
        kShown = 123'123
    };
    using Action = std::function<void(base::ButtonLayer& sender)>;

    Score();
    static std::shared_ptr<Score> createScoreBoard() { return std::make_shared<Score>(); }
    /// Slides a new board over the parent, where it takes every touch that its buttons do not.
    static std::shared_ptr<Score> showScoreBoard(base::Layer& parent, Action makeupCallBack,
                                                 Action mapCallBack);

    /// From 0 to 4.
    void moveIn(int level);
    void setScore(int level);

    std::array<int, 4> levelFlags{};

private:
    std::shared_ptr<base::SpriteLayer> m_background;
    std::shared_ptr<base::ButtonLayer> m_makeupButton;
    std::shared_ptr<base::ButtonLayer> m_mapButton;
};

}  // namespace extras::score
