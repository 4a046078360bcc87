#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/Source.h"

namespace bake {

/// One piece of work. It runs again only when its recipe, an input or the baker itself has changed, or
/// when an output has gone.
struct Job {
    Where where;
    /// All that decides the result apart from the contents of `inputs`.
    std::string recipe;
    std::vector<std::filesystem::path> inputs;
    /// Asset paths. A job that only measures has none.
    std::vector<std::string> outputs;
    /// Writes `files`, one for each output, on any thread. What it returns is remembered with the job.
    std::function<nlohmann::json(const std::vector<std::filesystem::path>& files)> run;
};

/// Runs jobs side by side and remembers what is already baked.
class Oven {
public:
    Oven(std::filesystem::path assetFolder, std::filesystem::path memoryFile, unsigned threads);

    /// Runs those of `jobs` that are out of date and gives every job's result, in order.
    std::vector<nlohmann::json> bake(std::string_view stage, const std::vector<Job>& jobs);

    /// Puts `content` at the asset path `path`, leaving an equal file untouched.
    void write(const Where& where, const std::string& path, const std::string& content);

    /// After a bake of everything: removes the files and memories that no job claims any more.
    void sweep();

    const std::filesystem::path& assetFolder() const { return m_assetFolder; }

private:
    void claim(const Where& where, const std::string& path);
    std::string fingerprint(const Job& job);
    bool isFresh(const Job& job, const std::string& print) const;
    nlohmann::json run(const Job& job) const;
    void saveMemory() const;

    std::filesystem::path m_assetFolder;
    std::filesystem::path m_memoryFile;
    unsigned m_threads;
    std::map<std::filesystem::path, size_t> m_inputHashes;
    std::map<std::string, Where> m_claims;
    /// Fingerprint to result, and output path to the fingerprint of the job that wrote it last.
    std::map<std::string, nlohmann::json> m_results;
    std::map<std::string, std::string> m_writers;
    std::vector<std::string> m_printsSeen;
};

}  // namespace bake
