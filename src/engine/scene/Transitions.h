#pragma once

#include "engine/scene/Transition.h"

namespace engine {

/// Out to black, and in from black.
class TransitionFade : public Transition {
public:
    using Transition::Transition;

private:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The old scene is lifted by its bottom-right corner and turned over to the left, like the page of a book.
class TransitionPageTurn : public Transition {
public:
    using Transition::Transition;

private:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// A hand sweeps counter-clockwise from twelve o'clock, uncovering the new scene.
class TransitionProgressRadialCCW : public Transition {
public:
    using Transition::Transition;

private:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The old scene breaks into tiles that fade away, from the bottom left towards the top right.
class TransitionFadeTR : public Transition {
public:
    using Transition::Transition;

private:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
