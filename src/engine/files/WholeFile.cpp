#include "engine/files/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// The content, safely on disk under a hidden name. It is gone again unless it has been given its real one.
class Draft {
public:
    Draft(const fs::path& folder, std::string_view content)
        : m_path(folder / fmt::format(".draft-{}", getpid())) {
        std::error_code seenOnOpening;
        fs::create_directories(folder, seenOnOpening);
        unlink(m_path.c_str());
        const int file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0) return;
        for (ssize_t count; !content.empty() && (count = write(file, content.data(), content.size())) > 0;) {
            content.remove_prefix(static_cast<size_t>(count));
        }
        m_isWhole = content.empty() && fsync(file) == 0;
        close(file);
    }
    ~Draft() { unlink(m_path.c_str()); }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool replace(const fs::path& file) const {
        return m_isWhole && rename(m_path.c_str(), file.c_str()) == 0;
    }

    /// Fails with EEXIST when the name is taken.
    bool publish(const fs::path& file) const {
        if (renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return true;
        // Network file systems refuse the flag, but can link.
        return errno == EINVAL && link(m_path.c_str(), file.c_str()) == 0;
    }

    bool isWhole() const { return m_isWhole; }

private:
    fs::path m_path;
    bool m_isWhole = false;
};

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
    const Draft draft(file.parent_path(), content);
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

}  // namespace engine
