#pragma once

#include "host/net/WebRequest.h"
#include "kit/promotion/Feed.h"

namespace kit {

/// Fetches the list of other games, and then their icons one after another into a cache that outlasts the
/// run.
class MoreGamesData {
public:
    explicit MoreGamesData(std::string url) : m_url(std::move(url)) {}

    /// Ignored while one is under way.
    void refresh();

    /// The list and all its icons are there.
    bool isReady() const { return m_isReady; }
    bool hasError() const { return m_hasError; }
    const std::optional<MoreGamesFeed>& getData() const { return m_jsonTable; }

private:
    void onFeed(int code, const std::string& header, const std::string& body);
    void fetchIconsFrom(size_t first);
    void download(size_t index, const std::string& fileName, const std::string& path);

    std::string m_url;
    std::optional<MoreGamesFeed> m_jsonTable;
    host::WebRequest m_request;
    bool m_isReady = false;
    bool m_hasError = false;
    bool m_isRefreshing = false;
};

}  // namespace kit

namespace G {

kit::MoreGamesData& moreGamesData();

}  // namespace G
