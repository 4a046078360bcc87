/*
 * Reads the baker's text sources and turns them into entries, and holds the file, number and error
 * helpers around that. A file is split into lines, each line into words, and continued lines are
 * joined; readEntries then makes each unindented line the head of an entry and hangs the indented
 * lines below it as its body. Every line carries its file and number along, so that a BakeError
 * can say where the trouble is.
 */
#include "bake/core/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

bool isBlank(char c) {
    // The carriage return counts as blank, so files with Windows line endings read the same.
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> wordsOf(const Where& where, std::string_view text) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        // Reached only at the start of a word, so 'a#b' stays whole and a '#' inside quotes begins
        // no comment.
        if (text[at] == '#') break;

        std::string& word = words.emplace_back();
        bool quoted = false;
        // Quotes are dropped and may open in mid-word: size="two words" is the one word 'size=two
        // words', and "" alone is an empty word.
        for (; at < text.size() && (quoted || !isBlank(text[at])); ++at) {
            if (text[at] == '"') {
                quoted = !quoted;
            } else {
                word += text[at];
            }
        }
        if (quoted) throw BakeError(where, "a quote is never closed");
    }
    return words;
}

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Where where{file};
    bool continued = false;
    for (const std::string& text : split(readText(file), '\n')) {
        ++where.line;
        std::vector<std::string> words = wordsOf(where, text);
        // Blank and comment lines leave `continued` as it was, so they may stand in the middle of
        // a continued line. Past this point the text has at least one character, which front()
        // needs.
        if (words.empty()) continue;

        // A continued line keeps the number and indentation of its first part: 'a \' followed by '
        // b' is one unindented line with the words a and b.
        if (!continued) lines.push_back({.where = where, .indented = isBlank(text.front())});
        continued = words.back() == "\\";
        if (continued) words.pop_back();
        std::ranges::move(words, std::back_inserter(lines.back().words));
    }
    // A backslash with nothing after it leaves a line without words.
    std::erase_if(lines, [](const Line& line) { return line.words.empty(); });
    return lines;
}

}  // namespace

std::string Where::text() const {
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

BakeError::BakeError(const Where& where, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", where.text(), message)), m_where(where) {}

std::string Entry::text() const {
    // Put together from the words, so comments, quotes and extra spacing do not show in it.
    std::string all = fmt::format("{}", fmt::join(head.words, " "));
    for (const Line& line : body) all += fmt::format("\n{}", fmt::join(line.words, " "));
    return all;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the separate test.
    if (!stream || std::filesystem::is_directory(file)) throw BakeError({file}, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the check, because a full disk may show only when the buffer is written out.
    if (!(stream << content).flush()) throw BakeError({file}, "cannot be written");
}

int lineAt(std::string_view text, ptrdiff_t offset) {
    return 1 + int(std::ranges::count(text.substr(0, std::max<ptrdiff_t>(offset, 0)), '\n'));
}

std::vector<Entry> readEntries(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    for (Line& line : readLines(file)) {
        if (!line.indented) {
            entries.push_back({.head = std::move(line)});
        } else if (entries.empty()) {
            throw BakeError(line.where, "an indented line needs an entry above it");
        } else {
            entries.back().body.push_back(std::move(line));
        }
    }
    return entries;
}

std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view ending) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(ending)) {
            files.push_back(entry.path());
        }
    }
    // The iterator promises no order, so sorting makes every run see the files alike.
    std::ranges::sort(files);
    return files;
}

std::vector<std::filesystem::path> findManifests(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = findFiles(folder.lexically_normal(), "manifest");
    // The ending alone would also let 'old-manifest' through.
    std::erase_if(files, [](const std::filesystem::path& file) { return file.filename() != "manifest"; });
    return files;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept, so "a,,b" gives three and an empty text gives one. readLines needs
    // this to number its lines correctly.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

double toNumber(const Where& where, std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so '12px' fails at the p. from_chars accepts 'inf' and
    // 'nan', which the last test refuses.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        throw BakeError(where, fmt::format("'{}' is not a number", word));
    }
    return value;
}

}  // namespace bake
