/*
 * Runs a fetch as a chain of callbacks: refresh requests the list, onFeed checks and decodes it,
 * and fetchIconsFrom walks through the icons by index. An icon file that is absent or unfit is
 * downloaded and then checked, and the continuation moves on to the next index. There is room for
 * one list and one check at a time, so the steps must follow one another.
 */
#include "kit/promotion/MoreGamesData.h"

#include "kit/Prelude.h"

namespace kit {
namespace {

constexpr int kOk = 200;

struct GameFeed : MoreGamesData {
    GameFeed() : MoreGamesData(Utils::moreGamesURL() + "&format=json") {}
};

}  // namespace

void MoreGamesData::refresh() {
    if (m_isRefreshing) return cclog("More Games is already fetching data.");
    m_isRefreshing = true;
    m_isReady = m_hasError = false;
    m_jsonTable.reset();
    cclog("More Games: requesting the list");
    m_request.httpGet(m_url, std::bind_front(&MoreGamesData::onFeed, this));
}

void MoreGamesData::onFeed(int code, const std::string& header, const std::string& body) {
    cclog("More Games: status %d\n%s", code, header);
    if (code != kOk) {
        cclog("More Games: status %d error.", code);
    } else if (header.find("application/json") == std::string::npos) {
        cclog("not application/json Content-Type error.");
    } else if (m_jsonTable = decodeFeed(body); m_jsonTable) {
        return fetchIconsFrom(0);
    } else {
        cclog("JSON data parse error.");
    }
    // Only the three failures get here; a decoded list has returned above and stays under way
    // until its last icon is done.
    m_hasError = true;
    m_isRefreshing = false;
}

void MoreGamesData::fetchIconsFrom(size_t index) {
    if (index == m_jsonTable->apps.size()) {
        // A failed icon does not stop the walk, but leaves the feed not ready. If the second of
        // three icons fails, the third is still fetched; a refresh that brings the same list then
        // finds the first and third files and needs to download only the second. An empty list is
        // ready at once.
        m_isReady = !m_hasError;
        m_isRefreshing = false;
        return;
    }
    std::string fileName = iconFileName(m_jsonTable->apps[index].icon);
    std::string path = Director::get().files().getWritablePath() + fileName;
    if (!Utils::isFileExist(path)) return download(index, fileName, path);
    check(path, [this, index, fileName = std::move(fileName), path](bool isPicture) {
        if (!isPicture) return download(index, fileName, path);
        MoreGamesApp& app = m_jsonTable->apps[index];
        cclog("file cache for URL %s is found, no download required", app.icon);
        app.icon_file = path;
        fetchIconsFrom(index + 1);
    });
}

void MoreGamesData::download(size_t index, const std::string& fileName, const std::string& path) {
    const auto fail = [this, index, path] {
        cclog("download failed for URL %s", m_jsonTable->apps[index].icon);
        m_hasError = true;
        std::error_code absent;
        // Clears away a file that was cut short or found unfit. With the error code, a removal
        // that fails does not throw and the walk goes on.
        std::filesystem::remove(path, absent);
        fetchIconsFrom(index + 1);
    };
    const auto onReply = [this, index, path, fail](int code, const std::string&, const std::string& saved) {
        if (code != kOk) return fail();
        if (saved != path) cclog("warning: the icon was saved as %s, not %s", saved, path);
        check(path, [this, index, path, fail](bool isPicture) {
            if (!isPicture) return fail();
            MoreGamesApp& app = m_jsonTable->apps[index];
            cclog("URL %s saved to file %s", app.icon, path);
            app.icon_file = path;
            fetchIconsFrom(index + 1);
        });
    };
    const std::string& url = m_jsonTable->apps[index].icon;
    cclog("downloading %s as ... %s", url, path);
    m_request.httpGet(url, onReply, true, fileName);
}

void MoreGamesData::check(const std::string& path, std::function<void(bool)> then) {
    m_check = Director::get().textures().checkImage(path);
    m_awaitingCheck =
        Director::get().scheduler().scheduleEachFrame([this, path, then = std::move(then)](engine::Duration) {
            // Null until the worker is done; then an empty text means a usable picture, and any
            // other text says why it is not.
            const auto why = m_check->answer();
            if (!why) return;
            if (!why->empty()) cclog("%s is no picture to show: %s", path, *why);
            const bool isPicture = why->empty();
            // `then` may begin another check, which takes this one's place.
            const auto next = then;
            m_check.reset();
            // This may destroy the running lambda with its captures, so only the locals are used
            // from here on.
            m_awaitingCheck.reset();
            next(isPicture);
        });
}

std::shared_ptr<engine::Sprite> createIcon(const std::string& file) {
    const auto texture = Director::get().textures().addImageAtMost(file, kLongestIconSide);
    return texture ? std::make_shared<engine::Sprite>(engine::SpriteFrame::whole(texture)) : nullptr;
}

}  // namespace kit

kit::MoreGamesData& G::moreGamesData() {
    return base::perRun<kit::GameFeed>();
}
