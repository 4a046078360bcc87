#pragma once

#include "kit/menu/MenuLayer.h"

/// What the older selection screens expect of the game and that its present screens have no use for.
namespace extras::selection {

using namespace kit;

/// The girls' names, by id, as their voice files are named.
inline constexpr std::array<const char*, kGirls> kNames{"Rosa", "Amara", "Mei", "Ivy"};

/// Where the older screens wrote their choice, and the layers that still older screens kept. Nothing reads
/// the choice.
struct OlderChoice {
    int characterId = 1;
    int HairID = 0;
    int EyebrowToolID = 0;
    int EyebrowID = 0;
    int ManCharacterId = 1;
    std::shared_ptr<Node> ModelLayer;
    std::shared_ptr<Node> MakeupLayer;
    std::shared_ptr<Node> MakeupLayerForDressup;
    std::shared_ptr<Node> ManModelLayer;

    /// Releases each that is set; the partner's and the dressing room's only when asked.
    void releaseRetained(bool all);
};
OlderChoice& olderChoice();

/// Each girl's hair when nothing else has been chosen.
inline constexpr std::array<int, kGirls> G_defaultHair{10, 5, 1, 6};

/// What the map's loading fetches ahead.
PreloadList mapPreload();

/// Leaves for the map through the older loading scene, loading its module if none is.
void leaveForMap();

/// A menu with only the toggle and the home button, which asks before it goes home.
std::shared_ptr<MenuLayer> createMapMenu(const std::string& homeSceneCreateFunc);

/// The older screens' background, by device.
std::string selectionBackground();

}  // namespace extras::selection
