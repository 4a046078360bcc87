/*
 * Looks assets up in a list of folders that ends with the root, and reads them through the same
 * lookup. Failures are gathered by path in one set.
 */
#include "engine/files/FileUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"

namespace engine {
namespace fs = std::filesystem;

FileUtils::FileUtils(fs::path root, const fs::path& writableFolder)
    : m_root(std::move(root)), m_writableFolder(fs::absolute(writableFolder)), m_searchFolders{m_root} {}

void FileUtils::addSearchPath(const fs::path& folder) {
    if (std::ranges::count(m_searchFolders, m_root / folder) == 0) {
        // The constructor puts the root in, so the list is never empty and the position before its
        // last element exists.
        m_searchFolders.insert(m_searchFolders.end() - 1, m_root / folder);
    }
}

std::optional<fs::path> FileUtils::find(const std::string& path) const {
    for (const fs::path& folder : m_searchFolders) {
        // With an error code the check does not throw, and a folder that cannot be reached counts
        // as lacking the file.
        std::error_code unreachable;
        if (fs::is_regular_file(folder / path, unreachable)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::read(const std::string& path) {
    const auto file = find(path);
    auto content = file ? readWholeFile(*file) : std::nullopt;
    if (!content) reportMissing(path, file ? "it cannot be read" : "there is no such file");
    return content;
}

void FileUtils::reportMissing(const std::string& path, std::string_view reason) {
    if (m_missing.insert(path).second) log("cannot load {}: {}", path, reason);
}

}  // namespace engine
