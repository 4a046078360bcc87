#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace base {

/// A comma-separated file with a header line. A record is a key, a value for each of the three device
/// classes, and optionally a second such value. An empty cell takes the first device's.
class ConfigCSV {
public:
    using Record = std::vector<std::string>;
    using Text = std::optional<std::string>;
    /// A cell holds one number, or a comma-separated list of them.
    using Number = std::optional<std::variant<double, std::vector<double>>>;
    using Point = std::optional<engine::Vec2>;
    using Size = std::optional<engine::Size>;
    using TextAndPoint = std::pair<Text, Point>;

    /// Throws for a malformed line, naming the file and the line.
    static ConfigCSV create(const std::string& path);

    static std::vector<std::string> splitLines(std::string text);
    /// Throws for a quoted field that is not closed, or is followed by anything but the separator.
    static Record parseCSVLine(std::string_view line, char separator = ',',
                               const std::function<void(const Record&)>& callback = {});

    // The first record with exactly this key.

    Record line(std::string_view key) const;
    Text string(std::string_view key) const { return toText(line(key)); }
    Number number(std::string_view key) const { return toNumber(line(key)); }
    Point point(std::string_view key) const { return toPoint(line(key)); }
    Size size(std::string_view key) const { return toSize(line(key)); }
    TextAndPoint stringCoord(std::string_view key) const { return toTextAndPoint(line(key)); }

    // Every record whose key contains the text.

    std::vector<Record> linesKeyContains(std::string_view text) const;
    std::vector<Text> stringKeyContains(std::string_view text) const { return each(text, toText); }
    std::vector<Number> numberKeyContains(std::string_view text) const { return each(text, toNumber); }
    std::vector<Point> pointKeyContains(std::string_view text) const { return each(text, toPoint); }
    std::vector<Size> sizeKeyContains(std::string_view text) const { return each(text, toSize); }
    std::vector<TextAndPoint> stringCoordKeyContains(std::string_view text) const {
        return each(text, toTextAndPoint);
    }

    bool ignoreHeader = true;

private:
    static Text toText(const Record& record);
    static Number toNumber(const Record& record);
    static Point toPoint(const Record& record);
    static Size toSize(const Record& record);
    static TextAndPoint toTextAndPoint(const Record& record);

    template <typename Value>
    std::vector<Value> each(std::string_view text, Value (*convert)(const Record&)) const {
        std::vector<Value> values;
        for (const Record& record : linesKeyContains(text)) values.push_back(convert(record));
        return values;
    }

    std::vector<Record> m_csvtable;
};

}  // namespace base
