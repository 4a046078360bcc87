#pragma once

#include "drive/Player.h"

namespace drive {

/// Presses everything, at the wrong time. Its choices follow from its seed alone.
class Monkey {
public:
    Monkey(Player& player, uint32_t seed) : m_player(player), m_random(seed) {}

    /// Gives the aliases of the scenes it came to, in the order first seen. It leaves no finger down.
    std::vector<std::string> play(int inputs);

private:
    void act();
    engine::Vec2 anywhere();
    engine::Vec2 aim();

    void tap();
    void drag();
    void flick();
    void interruptedTouch();
    void twoFingers();
    void wait();
    void back();
    void leaveAndReturn();

    Player& m_player;
    engine::Random m_random;
};

}  // namespace drive
