#include "base/config/ConfigCSV.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <ranges>

#include "base/Environment.h"

namespace base {
namespace {

/// The key and the three cells of the first value.
constexpr size_t kFirstValueEnd = 4;

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

/// Takes a field that begins with a quote off the front of `rest`.
std::string takeQuoted(std::string_view& rest, char separator) {
    std::string field;
    while (true) {
        const size_t closing = rest.find('"', 1);
        if (closing == rest.npos) throw std::runtime_error("a quote is never closed");
        field += rest.substr(1, closing - 1);
        rest.remove_prefix(closing + 1);
        if (!rest.starts_with('"')) break;
        field += '"';
    }
    if (!rest.empty() && rest.front() != separator) throw std::runtime_error("text follows a closing quote");
    return field;
}

/// As an editor counts, since splitLines drops some empty lines.
size_t lineNumberAt(std::string_view text, size_t offset) {
    size_t number = 1;
    for (size_t at = 0; at < offset; ++at) {
        if (text[at] == '\n' || (text[at] == '\r' && text[at + 1] != '\n')) ++number;
    }
    return number;
}

std::optional<double> parseNumber(std::string_view field) {
    const std::string text = trimmed(field);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // It reads "inf" and "nan" too, which no place or size can be.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

ConfigCSV ConfigCSV::create(const std::string& path) {
    const std::clock_t start = std::clock();
    const std::string text = Utils::getFileData(path).getData();
    const std::vector<std::string> lines = splitLines(text);
    cclog("total %d CSV lines in file %s", lines.size(), path);

    ConfigCSV reader;
    size_t offset = 0;
    for (const std::string& source : lines) {
        offset = text.find(source, offset);
        try {
            for (std::string& field : reader.m_csvtable.emplace_back(parseCSVLine(source)))
                field = trimmed(field);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}.", path, lineNumberAt(text, offset), error.what()));
        }
        offset += source.size();
    }
    cclog("ConfigCSV: CSV parsed in %.2f seconds",
          static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    return reader;
}

std::vector<std::string> ConfigCSV::splitLines(std::string text) {
    std::ranges::replace(text, '\r', '\n');
    std::vector<std::string> lines(1);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n') {
            lines.back() += text[at];
            continue;
        }
        lines.emplace_back();
        if (text[at + 1] == '\n') ++at;
    }
    return lines;
}

ConfigCSV::Record ConfigCSV::parseCSVLine(std::string_view line, char separator,
                                          const std::function<void(const Record&)>& callback) {
    Record fields;
    while (!line.empty()) {
        if (line.starts_with('"')) {
            fields.push_back(takeQuoted(line, separator));
        } else {
            line.remove_prefix(fields.emplace_back(line.substr(0, line.find(separator))).size());
        }
        if (!line.empty()) line.remove_prefix(1);
    }
    if (callback) callback(fields);
    return fields;
}

std::vector<ConfigCSV::Record> ConfigCSV::linesKeyContains(std::string_view text) const {
    std::vector<Record> found;
    for (size_t line = ignoreHeader ? 1 : 0; line < m_csvtable.size(); ++line) {
        const Record& record = m_csvtable[line];
        if (!record.empty() && record.front().find(text) != std::string::npos) found.push_back(record);
    }
    return found;
}

ConfigCSV::Record ConfigCSV::line(std::string_view key) const {
    for (const Record& record : linesKeyContains(key)) {
        if (record.front() == key) return record;
    }
    return {};
}

ConfigCSV::Text ConfigCSV::toText(const Record& record) {
    const auto cell = G::iOSValue<size_t>(1, 2, 3);
    if (cell < record.size() && !record[cell].empty()) return record[cell];
    return record.size() > 1 ? Text(record[1]) : std::nullopt;
}

ConfigCSV::Number ConfigCSV::toNumber(const Record& record) {
    const Text text = toText(record);
    if (!text) return std::nullopt;
    Record fields;
    try {
        fields = parseCSVLine(*text);
    } catch (const std::runtime_error&) {
        // A stray quote: the cell is no list, so no list of numbers either.
        return std::nullopt;
    }
    if (fields.size() == 1) return parseNumber(fields.front());

    std::vector<double> numbers;
    for (const std::string& field : fields) {
        if (const auto value = parseNumber(field)) numbers.push_back(*value);
    }
    return numbers;
}

ConfigCSV::Point ConfigCSV::toPoint(const Record& record) {
    const Number value = toNumber(record);
    const auto* list = value ? std::get_if<std::vector<double>>(&*value) : nullptr;
    return list && list->size() == 2 ? Point(Vec2(list->front(), list->back())) : std::nullopt;
}

ConfigCSV::Size ConfigCSV::toSize(const Record& record) {
    const Point value = toPoint(record);
    return value ? Size({value->x, value->y}) : std::nullopt;
}

ConfigCSV::TextAndPoint ConfigCSV::toTextAndPoint(const Record& record) {
    if (record.size() <= kFirstValueEnd) return {toText(record), std::nullopt};
    // With the cell before them standing in for a key, the second value's cells read as a record.
    return {toText(record), toPoint(Record(record.begin() + kFirstValueEnd - 1, record.end()))};
}

}  // namespace base
