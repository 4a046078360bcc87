#pragma once

#include "engine/audio/AudioEngine.h"
#include "host/paint/Scribble.h"

namespace base {

/// What the behaviours attached to one tool remember between its events, and share.
struct ToolState {
    /// Lives for one stroke.
    std::unique_ptr<host::Scribble> scribblePainter;

    bool playingSoundInside = false;
    engine::EffectHandle loopSoundHandle{};
    bool oneOffSoundPlayed = false;
    bool oneOffSoundPlayedGlobally = false;

    engine::EffectHandle soundOnPickupHandle{};
    int touchCounts = 0;

    engine::EffectHandle soundOnPickupHandle1{};
    bool playEndSound = false;
    bool oneOffSoundOnFirstPickup = false;
    bool oneOffSoundOnFirstPutdown = false;
};

}  // namespace base
