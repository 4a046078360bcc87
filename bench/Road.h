#pragma once

#include <functional>

namespace bench {

/// From the title to the photo in the show, through every activity and most of what each offers, as a child
/// who tries everything would go.
void playTheWholeRoad();

/// The whole road again and again in one game, each time on to the title, where `atTheTitle` looks round.
/// Without frames drawn the game still steps, but nothing it builds is ever shown.
void playRounds(int rounds, bool drawsFrames, const std::function<void()>& atTheTitle);

}  // namespace bench
