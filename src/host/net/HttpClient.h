#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>

namespace host {

struct HttpReply {
    /// 0 when no whole reply arrived.
    int code = 0;
    /// Of the last reply only, when there were redirects.
    std::string header;
    std::string body;
};

/// GET requests over http and https that never hold up a frame.
class HttpClient {
public:
    using Callback = std::function<void(HttpReply)>;

    struct Limits {
        std::chrono::milliseconds time = std::chrono::seconds(15);
        size_t bytes = size_t{2} << 20;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setLimits(Limits limits) { m_limits = limits; }
    void get(const std::string& url, Callback callback);

    /// Moves the transfers on as far as they can go without waiting, and calls back for those that have
    /// ended.
    void deliverReplies();
    bool isBusy() const;
    /// Returns when the network has something to say, or after `longest`.
    void waitForNetwork(std::chrono::milliseconds longest);

private:
    struct Transfer;

    Limits m_limits;
    /// Made with the first request, since most runs never send one.
    void* m_multi = nullptr;
    std::list<Transfer> m_transfers;
};

}  // namespace host
