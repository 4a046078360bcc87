/*
 * Sends a GET through the Host's HttpClient, or answers it from the bundled feed. Success, failure
 * and refusal all end in the same `deliver` function, so the caller has one path to handle. That
 * function holds only a weak pointer to m_isWanted, which expires with the request and so silences
 * the reply.
 */
#include "host/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"
#include "host/Host.h"
#include "host/net/Address.h"

namespace host {
namespace {

constexpr int kOk = 200;

bool isPlainFileName(std::string_view name) {
    // The name is appended to the writable folder, so "../a" and "a/b" are refused. The length 2
    // keeps the zero character in the set, which would otherwise end at the slash.
    return !name.empty() && !name.starts_with('.') &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

HttpReply bundledFeed() {
    const auto feed = engine::Director::get().files().read("feed/more-games.json");
    return feed ? HttpReply{kOk, "Content-Type: application/json\r\n", *feed} : HttpReply{};
}

HttpReply savedAs(const std::string& fileName, const HttpReply& reply) {
    // A 404 keeps its code and header, but its body is dropped.
    if (reply.code != kOk) return {reply.code, reply.header};
    const std::string file = engine::Director::get().files().getWritablePath() + fileName;
    return engine::writeWholeFile(file, reply.body) ? HttpReply{kOk, reply.header, file} : HttpReply{};
}

}  // namespace

void WebRequest::httpGet(const std::string& url, Callback callback, bool raw, const std::string& fileName) {
    const auto deliver = [isWanted = std::weak_ptr(m_isWanted), callback = std::move(callback), raw,
                          fileName](HttpReply reply) {
        if (isWanted.expired()) return;
        if (raw) reply = savedAs(fileName, reply);
        // The callback belongs to this function and not to the request, so it can destroy the
        // request while it runs.
        if (callback) callback(reply.code, reply.header, reply.body);
    };

    Host& host = Host::get();
    if (isWebAddress(url) && (!raw || isPlainFileName(fileName))) {
        host.http().get(url, deliver);
    } else if (url.starts_with(kBundledFeed) && !raw) {
        host.post([deliver] { deliver(bundledFeed()); });
    } else {
        engine::log("a web request is refused: it needs an http or https address and a plain file name");
        host.post([deliver] { deliver({}); });
    }
}

}  // namespace host
