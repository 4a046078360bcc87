#include "engine/files/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// A draft that has a name is called this, followed by the number of the process that writes it.
constexpr std::string_view kDraftName = ".draft-";

/// The content, safely on disk but under no name, so that a game killed meanwhile leaves nothing behind.
/// Where the file system cannot make a nameless file it has a hidden name, which is gone again unless it was
/// given its real one.
class Draft {
public:
    Draft(const fs::path& folder, std::string_view content) : m_folder(folder) {
        std::error_code seenOnOpening;
        fs::create_directories(folder, seenOnOpening);
        // Naming the file later goes through /proc, without which it would be written in vain.
        if (access("/proc/self/fd", X_OK) == 0)
            m_file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_file < 0) {
            m_path = hiddenName();
            unlink(m_path.c_str());
            m_file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }
        if (m_file < 0) return;
        for (ssize_t count;
             !content.empty() && (count = write(m_file, content.data(), content.size())) > 0;) {
            content.remove_prefix(static_cast<size_t>(count));
        }
        m_isWhole = content.empty() && fsync(m_file) == 0;
    }
    ~Draft() {
        if (m_file >= 0) close(m_file);
        if (!m_path.empty()) unlink(m_path.c_str());
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// Nothing can rename a nameless file, so it is named for the moment of the renaming only.
    bool replace(const fs::path& file) {
        if (!m_isWhole) return false;
        if (m_path.empty()) {
            const fs::path named = hiddenName();
            unlink(named.c_str());
            if (!link(named)) return false;
            m_path = named;
        }
        return rename(m_path.c_str(), file.c_str()) == 0;
    }

    /// Fails with EEXIST when the name is taken.
    bool publish(const fs::path& file) const {
        if (m_path.empty()) return link(file);
        if (renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return true;
        // Network file systems refuse the flag, but can link.
        return errno == EINVAL && ::link(m_path.c_str(), file.c_str()) == 0;
    }

    bool isWhole() const { return m_isWhole; }

private:
    fs::path hiddenName() const { return m_folder / fmt::format("{}{}", kDraftName, getpid()); }

    /// Gives the nameless file a name, never one that is taken.
    bool link(const fs::path& file) const {
        const std::string self = fmt::format("/proc/self/fd/{}", m_file);
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    fs::path m_folder;
    /// Empty while the file has no name.
    fs::path m_path;
    int m_file = -1;
    bool m_isWhole = false;
};

/// The process that wrote the draft of this name, if it is one.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.starts_with(kDraftName)) return std::nullopt;
    name.remove_prefix(kDraftName.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), writer);
    if (error != std::errc() || end != name.data() + name.size() || writer <= 0) return std::nullopt;
    return writer;
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code unreachable;
    if (!fs::is_regular_file(file, unreachable)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeWholeFile(const fs::path& file, std::string_view content) {
    Draft draft(file.parent_path(), content);
    if (draft.replace(file)) return true;
    log("cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
}

std::optional<fs::path> writeNewFile(const fs::path& folder, const std::function<std::string(int)>& nameFor,
                                     std::string_view content) {
    const Draft draft(folder, content);
    for (int number = 1; draft.isWhole(); ++number) {
        const fs::path file = folder / nameFor(number);
        if (draft.publish(file)) return file;
        if (errno != EEXIST) break;
    }
    log("cannot write to {}: {}", folder.string(), std::strerror(errno));
    return std::nullopt;
}

void removeAbandonedDrafts(const fs::path& folder) {
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const auto writer = writerOf(entry->path().filename().native());
        // A process of another user's is alive too, though it may not be asked.
        if (!writer || kill(*writer, 0) == 0 || errno != ESRCH) continue;
        if (unlink(entry->path().c_str()) == 0)
            log("removed {}, which a game killed while writing left", entry->path().string());
    }
}

}  // namespace engine
