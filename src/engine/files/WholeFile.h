#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// Leaves the old file or the new one, never part of either, even if the game is killed meanwhile; nor, where
/// the file system can make nameless files, a draft beside them. Makes the folder if need be. A failure is
/// logged.
bool writeWholeFile(const std::filesystem::path& file, std::string_view content);

/// As writeWholeFile, under the first of nameFor(1), nameFor(2), ... that is free. Never overwrites.
std::optional<std::filesystem::path> writeNewFile(const std::filesystem::path& folder,
                                                  const std::function<std::string(int)>& nameFor,
                                                  std::string_view content);

/// Removes the drafts that games left in the folder when they were killed while writing, and keeps those of
/// games that still run.
void removeAbandonedDrafts(const std::filesystem::path& folder);

}  // namespace engine
