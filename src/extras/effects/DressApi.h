#pragma once

#include "base/Prelude.h"

/// Effects for a dress-up room: sparkles placed ahead of time and fired where something was put on, a picture
/// of an item that flies onto the figure, colour pickers that tint a garment, and blinking and frame loops.
namespace extras::DAPI {
using base::Sprite;

enum Tag {
    kStrangle = 88890,
    kStrangleCloth = 88891,
    kPassThrough = 88892,
    kStrangleEarLeft = 88893,
    kStrangleEarRight = 88894,
    kBlinkAction = 95512,
    kAnimationAction = 95513,
    kFlyingItem = 9527,
    /// Where either picker stands on its parent.
    kPicker = 95530,
};

/// Three stopped fountains along the floor, which the next reset fires.
void setDressParticle(base::Node& parent);
void resetDressParticle(base::Node& parent);

void setStrangleParticle(base::Node& parent);
void removeStrangleParticle(base::Node& parent);
void resetPosAndActiveStrangleParticle(base::Node& parent, base::Vec2 point);
void resetPosAndActiveStrangleParticleClo(base::Node& parent, base::Vec2 point);
/// One twinkle at either side of the point, `size` apart.
void resetPosAndActiveStrangleEarParticle(base::Node& parent, base::Vec2 point, base::Size size);

void setPassThroughParticle(base::Node& parent, bool centre, base::Vec2 point);
void removePassThroughParticle(base::Node& parent);

/// Flies item `index` of the big-image pattern from the item bar at (x, y) onto the parent's child
/// `bigImageTag`, with a pat of powder as it lands. The icon, the centre flag and the point play no part.
void replaceAction(float x, float y, const std::string& icon, const std::string& bigImageFormat, int index,
                   int bigImageTag, base::Node& parent, bool centre = false, bool barCentre = false,
                   base::Vec2 point = base::Vec2(0));

/// Shows the wheel picker and lets it tint the sprite of the parent's child `bigImageTag`.
void setColorSelecter(base::Node& parent, std::optional<int> bigImageTag = std::nullopt);
/// The same with the device's crayon-bar picker.
void createColorSelector(base::Node& parent, std::optional<int> bigImageTag = std::nullopt);

/// Shows and hides the sprite every `halfPeriod` seconds, until removed.
void setBlink(Sprite* sprite, double halfPeriod);
void removeBlinkAction(Sprite* sprite);

/// Loops through the numbered pictures from `first` to `last`; the sprite's own picture comes back when the
/// loop is removed.
void addAnimation(int first, int last, const std::string& format, Sprite* sprite,
                  double secondsPerFrame = 0.3, int step = 1);
void removeAnimation(Sprite* sprite);

}  // namespace extras::DAPI

namespace extras {
using DAPI::resetDressParticle;
using DAPI::setDressParticle;
}  // namespace extras
