#pragma once

#include <httplib.h>

#include <thread>

namespace support {

/// A real server on the loopback interface. Give it its routes, then start it.
struct WebServer : httplib::Server {
    ~WebServer() override { stop(); }

    void start() {
        base = "http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"));
        set_keep_alive_max_count(1);
        m_listener = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    std::string base;

private:
    std::jthread m_listener;
};

}  // namespace support
