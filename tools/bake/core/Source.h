#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A place in a source file, so that every complaint can name it.
struct Where {
    std::filesystem::path file;
    int line = 0;

    std::string text() const;
    bool operator==(const Where&) const = default;
};

class BakeError : public std::runtime_error {
public:
    BakeError(const Where& where, std::string_view message);

    const Where& where() const { return m_where; }
    /// The complaint without its place.
    const char* message() const { return what() + m_where.text().size() + 2; }

private:
    Where m_where;
};

/// One line of a manifest, palette file, score or recipe.
struct Line {
    Where where;
    bool indented = false;
    std::vector<std::string> words;
};

/// A line at the margin together with the indented lines under it.
struct Entry {
    Line head;
    std::vector<Line> body;

    /// Every word of the entry: what a job's recipe is made from.
    std::string text() const;
};

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& content);

/// The number of the line in which a parser stopped after `offset` bytes.
int lineAt(std::string_view text, ptrdiff_t offset);

/// Blanks separate words and double quotes join them. A word that begins with # starts a comment, and a
/// backslash at the end of a line continues it.
std::vector<Entry> readEntries(const std::filesystem::path& file);

/// The files under `folder` whose names end in `ending`, in a fixed order.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view ending);
std::vector<std::filesystem::path> findManifests(const std::filesystem::path& folder);

std::vector<std::string> split(std::string_view text, char separator);
double toNumber(const Where& where, std::string_view word);

}  // namespace bake
