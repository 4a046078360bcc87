#pragma once

#include <optional>

#include "engine/actions/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "host/net/WebRequest.h"
#include "kit/promotion/Feed.h"

namespace kit {

/// Fetches the list of other games, and then their icons one after another into a cache that outlasts the
/// run. Each icon, whether found there or just downloaded, is first checked to be a picture that the game can
/// show: a worker decodes it, since a large one would hold up a frame.
class MoreGamesData {
public:
    explicit MoreGamesData(std::string url) : m_url(std::move(url)) {}

    /// Ignored while one is under way.
    void refresh();

    /// The list and all its icons are there.
    bool isReady() const { return m_isReady; }
    bool hasError() const { return m_hasError; }
    bool isRefreshing() const { return m_isRefreshing; }
    const std::optional<MoreGamesFeed>& getData() const { return m_jsonTable; }

private:
    void onFeed(int code, const std::string& header, const std::string& body);
    void fetchIconsFrom(size_t index);
    void download(size_t index, const std::string& fileName, const std::string& path);
    /// Calls `then` with whether the file is a picture, on the first frame after a worker has found out.
    void check(const std::string& path, std::function<void(bool)> then);

    std::string m_url;
    std::optional<MoreGamesFeed> m_jsonTable;
    host::WebRequest m_request;
    std::optional<engine::PictureCheck> m_check;
    engine::Timer m_awaitingCheck;
    bool m_isReady = false;
    bool m_hasError = false;
    bool m_isRefreshing = false;
};

/// A feed's icon, to show. The file may be as large as a picture can be, but the game never shows an icon at
/// more than this many pixels a side, so it is decoded no larger.
inline constexpr int kLongestIconSide = 256;
std::shared_ptr<engine::Sprite> createIcon(const std::string& file);

}  // namespace kit

namespace G {

kit::MoreGamesData& moreGamesData();

}  // namespace G
