#pragma once

#include <functional>
#include <vector>

#include "Visitor.h"

namespace bench {

/// Every screen that a road of the game leads to.
struct Screen {
    const char* name;
    const char* alias;
};
const std::vector<Screen>& screens();

/// What a finger does on a screen while its frames are timed: it goes to and fro over a box, holding a tool
/// of the bench or nothing.
struct Stroke {
    const char* screen;
    const char* name;
    /// 0 for a bare finger.
    int page = 0;
    int slot = 0;
    std::function<engine::Rect(Visitor&)> over;

    const char* alias() const;
    /// Turns the bench's page and takes the tool up, or puts the finger down in the middle of the box.
    void begin(Visitor& game, const engine::Rect& box) const;
};
const std::vector<Stroke>& strokes();

}  // namespace bench
