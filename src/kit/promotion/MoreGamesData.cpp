#include "kit/promotion/MoreGamesData.h"

#include "engine/files/WholeFile.h"
#include "engine/render/Bitmap.h"
#include "kit/Prelude.h"

namespace kit {
namespace {

constexpr int kOk = 200;

bool isPicture(const std::string& path) {
    return Utils::isFileExist(path) && engine::Bitmap::decode(engine::readWholeFile(path).value_or(""));
}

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
    m_hasError = true;
    m_isRefreshing = false;
}

void MoreGamesData::fetchIconsFrom(size_t first) {
    for (size_t index = first; index < m_jsonTable->apps.size(); ++index) {
        MoreGamesApp& app = m_jsonTable->apps[index];
        const std::string fileName = iconFileName(app.icon);
        const std::string path = Director::get().files().getWritablePath() + fileName;
        if (!isPicture(path)) return download(index, fileName, path);
        cclog("file cache for URL %s is found, no download required", app.icon);
        app.icon_file = path;
    }
    m_isReady = !m_hasError;
    m_isRefreshing = false;
}

void MoreGamesData::download(size_t index, const std::string& fileName, const std::string& path) {
    const auto onReply = [this, index, path](int code, const std::string&, const std::string& saved) {
        MoreGamesApp& app = m_jsonTable->apps[index];
        if (code == kOk && saved != path) cclog("warning: the icon was saved as %s, not %s", saved, path);
        if (code == kOk && isPicture(path)) {
            cclog("URL %s saved to file %s", app.icon, path);
            app.icon_file = path;
        } else {
            cclog("download failed for URL %s", app.icon);
            m_hasError = true;
            std::error_code absent;
            std::filesystem::remove(path, absent);
        }
        fetchIconsFrom(index + 1);
    };
    const std::string& url = m_jsonTable->apps[index].icon;
    cclog("downloading %s as ... %s", url, path);
    m_request.httpGet(url, onReply, true, fileName);
}

}  // namespace kit

kit::MoreGamesData& G::moreGamesData() {
    return base::perRun<kit::GameFeed>();
}
