/*
 * Turns manifest entries into jobs and hands them to the oven as one batch. A copy entry gives one
 * job for a file, or one for each file of a folder; a font entry looks up the installed file first
 * and is a plain copy from then on. Malformed entries and absent folders or fonts stop the bake
 * while the list is being built, before a job has run.
 */
#include "bake/data/BakeData.h"

#include <fmt/format.h>

#include "bake/data/InstalledFont.h"
#include "bake/data/Syntax.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

Job copyingJob(const Where& where, const std::string& path, const fs::path& file) {
    return {.where = where,
            .recipe = "copy",
            .inputs = {file},
            .outputs = {path},
            .run = [file](const std::vector<fs::path>& files) {
                // Checked before writing, so a file that does not parse throws and this job writes
                // nothing.
                checkSyntax(file);
                writeText(files[0], readText(file));
                return nlohmann::json();
            }};
}

void addCopies(const Where& where, const std::string& path, const std::string& source,
               std::vector<Job>& jobs) {
    const fs::path from = (where.file.parent_path() / source).lexically_normal();
    // The folder's path serves as a bare prefix below: 'text/' and 'en/a.json' join to
    // 'text/en/a.json', which needs the slash.
    if (path.ends_with('/') != source.ends_with('/')) {
        throw BakeError(where, "to copy a folder, end both sides with a slash");
    }
    if (!source.ends_with('/')) return jobs.push_back(copyingJob(where, path, from));

    if (!fs::is_directory(from)) throw BakeError(where, fmt::format("there is no folder {}", source));
    for (const fs::path& file : findFiles(from, "")) {
        if (file.filename() == "manifest" || file.filename() == "README.md") continue;
        jobs.push_back(copyingJob(where, path + file.lexically_relative(from).string(), file));
    }
}

Job fontJob(const Line& line) {
    const std::string& family = line.words[3];
    // The style may be several words: 'font a.ttf : "Some Sans" Semi Bold' asks for the style
    // 'Semi Bold'.
    const std::string style = fmt::format("{}", fmt::join(line.words.begin() + 4, line.words.end(), " "));
    const std::optional<fs::path> file = findInstalledFont(family, style);
    if (!file) throw BakeError(line.where, fmt::format("the font \"{}\" {} is not installed", family, style));
    return copyingJob(line.where, line.words[1], *file);
}

void addJobs(const Entry& entry, std::vector<Job>& jobs) {
    const auto& [where, indented, words] = entry.head;
    // The size is tested first, because words[2] exists only in a long enough line.
    const bool wellFormed = words.size() >= 4 && words[2] == ":" && entry.body.empty();
    if (wellFormed && words[0] == "copy" && words.size() == 4) {
        addCopies(where, words[1], words[3], jobs);
    } else if (wellFormed && words[0] == "font" && words.size() > 4) {
        jobs.push_back(fontJob(entry.head));
    } else {
        throw BakeError(where, "expected 'copy PATH : FILE' or 'font PATH : \"Family\" STYLE'");
    }
}

}  // namespace

void bakeData(Oven& oven, const Selection& selection) {
    std::vector<Job> jobs;
    for (const fs::path& manifest : findManifests(selection.root / "data")) {
        if (!selection.covers(manifest)) continue;
        for (const Entry& entry : readEntries(manifest)) addJobs(entry, jobs);
    }
    oven.bake("Copying data", jobs);
}

}  // namespace bake
