#pragma once

#include <functional>

namespace bench {

/// From the title to the photo in the show, through every activity and most of what each offers, as a child
/// who tries everything would go.
void playTheWholeRoad();

/// The whole road again and again in one game, each time on to the title, where `atTheTitle` looks round.
void playRounds(int rounds, const std::function<void()>& atTheTitle);

}  // namespace bench
