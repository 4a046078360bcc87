// The configuration table, read from a file as the game reads config/app.csv, and asked for every kind of
// value.
//
// A long run, from a sanitized build folder (cmake -DPARLOUR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug):
//     bin/fuzz-config --seconds 300
// A fault stops it, cut short and kept in ./fuzz-config-fault; `bin/fuzz-config FILE` reads one input again,
// logging.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <ranges>

#include "base/Environment.h"
#include "base/config/ConfigCSV.h"
#include "engine/Director.h"
#include "fuzz/Fuzzer.h"
#include "support/TempFolder.h"

namespace {
using base::ConfigCSV;

/// What the reader needs of a game: the program-wide state, and a director that finds the file.
struct Stage {
    support::TempFolder folder;
    base::Run run;
    engine::Director director{{.root = folder.path(), .writableFolder = folder.path()}};
    std::string file = folder / "app.csv";
};

std::string quoted(const ConfigCSV::Record& fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += ',';
        line += '"';
        for (const char letter : field) line += letter == '"' ? std::string("\"\"") : std::string(1, letter);
        line += '"';
    }
    return line;
}

bool isFinite(const ConfigCSV::Number& number) {
    if (!number) return true;
    if (const auto* one = std::get_if<double>(&*number)) return std::isfinite(*one);
    return std::ranges::all_of(std::get<std::vector<double>>(*number),
                               [](double value) { return std::isfinite(value); });
}

bool isFinite(const ConfigCSV::Point& point) {
    return !point || (std::isfinite(point->x) && std::isfinite(point->y));
}

/// A failure names the file and a line that it has.
std::optional<std::string> faultOfRefusal(const std::string& text, const std::string& file,
                                          std::string_view message) {
    const std::string prefix = file + ":";
    size_t line = 0;
    const auto [end, error] = std::from_chars(message.data() + std::min(prefix.size(), message.size()),
                                              message.data() + message.size(), line);
    const size_t lines = 1 + std::ranges::count(text, '\n') + std::ranges::count(text, '\r');
    if (!message.starts_with(prefix) || error != std::errc() || !std::string_view(end).starts_with(": ") ||
        line < 1 || line > lines)
        return fmt::format("the text was refused with {:?}", message.substr(0, 300));
    return std::nullopt;
}

fuzz::Outcome check(Stage& stage, const std::string& text) {
    std::ofstream(stage.file, std::ios::binary | std::ios::trunc) << text;
    // Which device asks changes which cells answer.
    const std::array devices{base::DeviceClass(engine::Platform::IPhone, {640, 960}),
                             base::DeviceClass(engine::Platform::IPhone, {640, 1136}),
                             base::DeviceClass(engine::Platform::IPad, {768, 1024})};
    base::environment().device = devices.at(text.size() % devices.size());

    std::optional<ConfigCSV> csv;
    try {
        csv = ConfigCSV::create(stage.file);
    } catch (const std::runtime_error& error) {
        return {faultOfRefusal(text, stage.file, error.what())};
    }

    for (const std::string& line : ConfigCSV::splitLines(text)) {
        const ConfigCSV::Record fields = ConfigCSV::parseCSVLine(line);
        if (ConfigCSV::parseCSVLine(quoted(fields)) != fields)
            return {fmt::format("the fields of {:?} read otherwise once quoted", line.substr(0, 300))};
    }

    // Every record's key contains the empty text.
    for (const auto& number : csv->numberKeyContains("")) {
        if (!isFinite(number)) return {"a number is not finite"};
    }
    for (const auto& point : csv->pointKeyContains("")) {
        if (!isFinite(point)) return {"a point is not finite"};
    }
    for (const auto& [words, point] : csv->stringCoordKeyContains("")) {
        if (!isFinite(point)) return {"the point after a text is not finite"};
    }
    for (const auto& size : csv->sizeKeyContains("")) {
        if (size && !(std::isfinite(size->width) && std::isfinite(size->height)))
            return {"a size is not finite"};
    }
    // The lookups by a whole key go through the same records; a few keys are enough for the sanitizers.
    const auto records = csv->linesKeyContains("");
    for (const ConfigCSV::Record& record : records | std::views::take(4)) csv->stringCoord(record.front());
    return {.accepted = true};
}

}  // namespace

int main(int argc, char** argv) {
    // The director starts the mixer, which has nothing to play here.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Stage stage;
    return fuzz::main(
        {
            .name = "fuzz-config",
            .samples =
                {
                    "key,3.5-inch phone,4-inch phone,tablet\n"
                    "appstore id,000000000,,\n"
                    "banner ad,example-banner,,example-banner-tablet\n"
                    "interstitial ad,example-interstitial,,\n"
                    "analytics key,example-analytics-key,,\n",
                    "name,header\r\n\r\n"
                    "name, one ,two,three\n"
                    "small name,7,8,\n"
                    "place,\"1, 2\",,,\"3,4\",,\"5,6\"\n"
                    "three,\"1,2,3\"\n"
                    "say,\"a \"\"quoted\"\" word\",-0.5e2,\n"
                    "blank,,,,\n",
                },
            .words = {",", "\"", "\"\"", "\r\n", "\r", "\n", "\n\n", "nan", "inf", "1e308", "1e-320", "-0",
                      "0x10", "1,2", "\"1,2\"", " ", "\t", "key", "place"},
            .nests = {{"\"", "\""}},
            .check = [&](const std::string& text) { return check(stage, text); },
        },
        argc, argv);
}
