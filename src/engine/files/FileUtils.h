#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Finds the game's files through the search paths, and knows the one folder it may write to.
class FileUtils {
public:
    FileUtils(std::filesystem::path root, const std::filesystem::path& writableFolder);

    /// A folder below the root. Search paths are tried in the order added, and the root itself last.
    void addSearchPath(const std::filesystem::path& folder);

    /// A full path is taken as it stands.
    std::optional<std::filesystem::path> find(const std::string& path) const;

    /// The whole file, or nothing after a report.
    std::optional<std::string> read(const std::string& path);

    /// Ends with a separator, so that a file name can be appended.
    std::string getWritablePath() const { return m_writableFolder / ""; }

    /// Notes an asset that is absent or cannot be used. Each path is logged once, however often it is wanted.
    void reportMissing(const std::string& path, std::string_view reason);
    const std::set<std::string>& missing() const { return m_missing; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_writableFolder;
    std::vector<std::filesystem::path> m_searchFolders;
    std::set<std::string> m_missing;
};

}  // namespace engine
