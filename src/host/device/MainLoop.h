#pragma once

#include <chrono>

#include "host/device/Input.h"

namespace host {

/// Plays the game in its window, in real time.
class MainLoop {
public:
    explicit MainLoop(Host& host) : m_host(host), m_input(host) {}

    /// Until the application ends.
    void run();

    /// Takes the window's events, lets `elapsed` pass in whole steps, and shows the result.
    void turn(std::chrono::nanoseconds elapsed);

private:
    Host& m_host;
    Input m_input;
    engine::Duration m_owed{};
};

}  // namespace host
