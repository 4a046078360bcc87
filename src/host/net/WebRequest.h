#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {

/// One GET request. Destroying it, which its own callback may do, silences a reply that is still to come.
class WebRequest {
public:
    /// `code` is the HTTP status, or 0 when the request failed or its file could not be written.
    using Callback = std::function<void(int code, const std::string& header, const std::string& response)>;

    /// With `raw`, a body that comes with status 200 is saved whole as `fileName` in the writable folder, and
    /// the response is that file's full path; no other reply leaves a file.
    void httpGet(const std::string& url, Callback callback, bool raw = false,
                 const std::string& fileName = {});

private:
    std::shared_ptr<void> m_isWanted = std::make_shared<char>();
};

}  // namespace host
