/*
 * Runs GET requests side by side on one curl multi handle. get() only queues a Transfer;
 * deliverReplies() has to be called again and again to move them on, and it calls back on its
 * caller's thread. Each transfer leaves the list before its callback runs. Destroying the client
 * drops the unfinished ones without calling back.
 */
#include "host/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace host {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

struct HttpClient::Transfer {
    Transfer(CURLM* owner, Callback done, size_t limit)
        : multi(owner), callback(std::move(done)), room(limit) {}
    // curl holds this object's address for its callbacks, so it must stay where it is; the
    // std::list never moves its elements.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    /// Taking less than was offered makes curl give up.
    size_t append(std::string& text, std::string_view more) {
        // Headers and body share the room, and the headers of redirects count too. Of the default
        // 2,097,152 bytes, 1,024 bytes of headers leave 2,096,128 for the body.
        if (more.size() > room) return 0;
        room -= more.size();
        text += more;
        return more.size();
    }

    // curl passes 1 as the unnamed size, so `count` is the length in bytes; the data has no
    // closing zero.
    static size_t onHeader(char* data, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Each reply starts with a status line, so clearing here drops the headers of a redirect.
        // The room they took is not given back.
        if (std::string_view(data, count).starts_with("HTTP/")) transfer.reply.header.clear();
        return transfer.append(transfer.reply.header, {data, count});
    }

    static size_t onBody(char* data, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        return transfer.append(transfer.reply.body, {data, count});
    }

    HttpReply finish(CURLcode result) {
        if (result != CURLE_OK) {
            // A refusal by append() arrives here as CURLE_WRITE_ERROR. A status such as 404 is no
            // failure to curl and goes on below with its code.
            engine::log("a web request failed: {}",
                        result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result));
            return {};
        }
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        reply.code = static_cast<int>(code);
        return std::move(reply);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    Callback callback;
    size_t room;
    HttpReply reply;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (!m_multi) return;
    // The transfers take themselves off the multi handle, so they must go while it still exists.
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void HttpClient::get(const std::string& url, Callback callback) {
    if (!m_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    Transfer& transfer = m_transfers.emplace_back(m_multi, std::move(callback), m_limits.bytes);
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect is held to the same two schemes as the first address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Covers the whole transfer, from looking up the name to the last byte.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a name that does not resolve would wait for the resolver.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(m_multi, easy);
}

void HttpClient::deliverReplies() {
    // Also keeps a null handle from curl, since a client with transfers has made its handle.
    if (!isBusy()) return;
    int unused = 0;
    curl_multi_perform(m_multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &unused)) {
        const auto transfer = std::ranges::find(m_transfers, message->easy_handle, &Transfer::easy);
        // Read the result first: erasing the transfer cleans up its easy handle, and the message
        // is not valid after that.
        HttpReply reply = transfer->finish(message->data.result);
        // Moved out so that it survives the erasing; the list is then in order if the callback
        // calls get().
        const Callback callback = std::move(transfer->callback);
        m_transfers.erase(transfer);
        callback(std::move(reply));
    }
}

bool HttpClient::isBusy() const {
    return !m_transfers.empty();
}

void HttpClient::waitForNetwork(std::chrono::milliseconds longest) {
    if (isBusy()) curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace host
