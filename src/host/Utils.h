#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace host {

inline constexpr std::string_view kAlertViewYes = "alertViewYes";
inline constexpr std::string_view kAlertViewCancel = "alertViewCancel";
inline constexpr std::string_view kSaveToPhotosAlbumSuccess = "saveToPhotosAlbumSuccess";
inline constexpr std::string_view kSaveToPhotosAlbumFailed = "saveToPhotosAlbumFailed";

class FileData {
public:
    explicit FileData(std::string data) : m_data(std::move(data)) {}
    const std::string& getData() const { return m_data; }

private:
    std::string m_data;
};

/// The host's small services; WebRequest is the other half. Every callback comes once, on the main thread and
/// never inside the call that asked for it. It may come after its screen has gone, so it must hold nodes
/// weakly. A dialog goes with the screen that opened it: when another screen takes its place, the dialog
/// closes and answers as if its last button had been pressed.
class Utils {
public:
    using EventCallback = std::function<void(std::string_view event)>;

    static const Utils& sharedUtils();

    /// Already carries a query, so that more can be appended with "&".
    static std::string moreGamesURL();
    static bool isFileExist(const std::string& path);
    /// Empty for a missing file, which is reported.
    static FileData getFileData(const std::string& path);
    /// Whether the node and all below it draw next to nothing at a point of its own space.
    static bool transparentHitTest(engine::Node& node, engine::Vec2 point);
    static unsigned getBindingFramebuffer();
    static void pauseGame();
    static void resumeGame();
    static void rateUsGP();

    void setColorDim(engine::Node& node, bool on) const;
    void startAlertView(std::string title, std::string message, std::string yesText, std::string cancelText,
                        EventCallback callback) const;
    void messageBox(std::string title, std::string message, std::string buttonText,
                    std::function<void()> callback) const;
    /// Only http and https addresses.
    void openURL(const std::string& url) const;
    void saveToPhotosAlbum(const std::string& fullPath, EventCallback callback) const;
};

}  // namespace host
