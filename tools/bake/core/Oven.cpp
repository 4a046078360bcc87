/*
 * Runs bake jobs on several threads and skips those whose results and outputs are still good from
 * an earlier run. Each job is reduced to a fingerprint of its recipe, output paths and input
 * contents; the memory file maps fingerprints to results and output paths to the fingerprint that
 * wrote them. Bake claims paths and picks stale jobs on the calling thread, and only then starts
 * workers, which share the maps under a mutex. Claims and seen fingerprints pile up over all
 * calls, and sweep deletes whatever is not among them.
 */
#include "bake/core/Oven.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// A line that counts up in place on a terminal, and is printed once anywhere else.
void showProgress(std::string_view stage, size_t done, size_t total) {
    static const bool terminal = isatty(STDOUT_FILENO);
    if (!terminal && done < total) return;
    fmt::print("{}{} {}/{}{}", terminal ? "\r" : "", stage, done, total, done == total ? "\n" : "");
    std::fflush(stdout);
}

}  // namespace

Oven::Oven(fs::path assetFolder, fs::path memoryFile, unsigned threads)
    : m_assetFolder(std::move(assetFolder)), m_memoryFile(std::move(memoryFile)), m_threads(threads) {
    try {
        const auto memory = nlohmann::json::parse(std::ifstream(m_memoryFile));
        // Results are filled before writers are read, so a memory without writers fails with
        // results already loaded, and the handler has to clear them.
        memory.at("results").get_to(m_results);
        memory.at("writers").get_to(m_writers);
    } catch (const nlohmann::json::exception&) {
        m_results.clear();  // With no memory, or a damaged one, everything is baked anew.
    }
}

std::vector<nlohmann::json> Oven::bake(std::string_view stage, const std::vector<Job>& jobs) {
    std::vector<std::string> prints;
    std::vector<size_t> stale;
    std::set<std::string> queued;  // Two entries may well ask for the same measurement.
    for (const Job& job : jobs) {
        for (const std::string& path : job.outputs) claim(job.where, path);
        prints.push_back(fingerprint(job));
        m_printsSeen.push_back(prints.back());
        // Jobs with equal fingerprints run once and share the result. Only jobs without outputs
        // can be equal, since claim refuses a path that is asked for twice.
        if (isFresh(job, prints.back()) || !queued.insert(prints.back()).second) continue;
        stale.push_back(prints.size() - 1);
        // With its writer forgotten, an output that fails to bake is stale next time, even if an
        // old result with this fingerprint is still remembered.
        for (const std::string& path : job.outputs) m_writers.erase(path);
    }

    if (!stale.empty()) {
        // Saved first, so that a bake cut short never takes a half-written file for a finished one.
        saveMemory();
        std::atomic<size_t> next = 0;
        std::mutex mutex;
        size_t done = 0;
        std::optional<BakeError> failure;
        const auto work = [&] {
            // Each worker takes the next free index. With three stale jobs, 0, 1 and 2 are handed
            // out, and a worker that draws 3 or more stops.
            for (size_t taken; (taken = next++) < stale.size();) {
                const size_t index = stale[taken];
                try {
                    // Run outside the lock, or the jobs would go one after another.
                    nlohmann::json result = run(jobs[index]);
                    const std::lock_guard lock(mutex);
                    m_results[prints[index]] = std::move(result);
                    for (const std::string& path : jobs[index].outputs) m_writers[path] = prints[index];
                    showProgress(stage, ++done, stale.size());
                } catch (const BakeError& error) {
                    const std::lock_guard lock(mutex);
                    if (!failure) failure = error;
                    // No further jobs are handed out; those already running finish, and their
                    // results are kept.
                    next = stale.size();
                }
            }
        };
        {
            // The threads join at the end of this block, so the code below reads `failure` and the
            // results without the lock.
            std::vector<std::jthread> workers;
            for (unsigned i = 0; i < std::max(1U, m_threads); ++i) workers.emplace_back(work);
        }
        // Saved before the failure is thrown, so that the finished jobs need not run again.
        saveMemory();
        if (failure) throw *failure;
    }

    std::vector<nlohmann::json> results;
    results.reserve(prints.size());
    for (const std::string& print : prints) results.push_back(m_results.at(print));
    return results;
}

void Oven::write(const Where& where, const std::string& path, const std::string& content) {
    claim(where, path);
    // The file is no longer any job's work, so a job that once wrote this path must not pass for
    // fresh.
    m_writers.erase(path);
    const fs::path file = m_assetFolder / path;
    if (!fs::exists(file) || readText(file) != content) writeText(file, content);
}

void Oven::sweep() {
    for (const fs::path& file : findFiles(m_assetFolder, "")) {
        if (!m_claims.contains(file.lexically_relative(m_assetFolder))) fs::remove(file);
    }
    // Sorted for the binary search below; duplicates do no harm there.
    std::ranges::sort(m_printsSeen);
    std::erase_if(m_results,
                  [&](auto& item) { return !std::ranges::binary_search(m_printsSeen, item.first); });
    std::erase_if(m_writers, [&](auto& item) { return !m_claims.contains(item.first); });
    saveMemory();
}

void Oven::claim(const Where& where, const std::string& path) {
    const fs::path normal = fs::path(path).lexically_normal();
    // Only the normal spelling is accepted, so that one file cannot be claimed under two names:
    // 'a/../b' is refused because it normalises to 'b'. '../b' is already normal and needs the
    // last test.
    if (path.empty() || normal.string() != path || normal.is_absolute() || path.starts_with("..")) {
        throw BakeError(where, fmt::format("'{}' is not a plain path inside the assets", path));
    }
    const auto [first, isNew] = m_claims.emplace(path, where);
    if (!isNew) throw BakeError(where, fmt::format("'{}' is already made by {}", path, first->second.text()));
}

std::string Oven::fingerprint(const Job& job) {
    std::string all = fmt::format("{}\n{}", job.recipe, fmt::join(job.outputs, "\n"));
    std::vector<fs::path> inputs = job.inputs;
    // On Linux this is the running program, so a changed baker changes every fingerprint.
    inputs.emplace_back("/proc/self/exe");
    for (const fs::path& input : inputs) {
        // Each input is read once for the life of the oven; a later change to it goes unnoticed
        // until the next run.
        if (!m_inputHashes.contains(input)) {
            if (!fs::is_regular_file(input)) {
                throw BakeError(job.where, fmt::format("there is no file {}", input.string()));
            }
            m_inputHashes[input] = std::hash<std::string>{}(readText(input));
        }
        all += fmt::format("\n{:x}", m_inputHashes[input]);
    }
    return fmt::format("{:016x}", std::hash<std::string>{}(all));
}

bool Oven::isFresh(const Job& job, const std::string& print) const {
    // A job without outputs is fresh as soon as its result is known. The writer matters when a
    // recipe goes from A to B and back: A's result may still be remembered, but B wrote the file,
    // so A runs again.
    return m_results.contains(print) && std::ranges::all_of(job.outputs, [&](const std::string& path) {
               const auto writer = m_writers.find(path);
               return writer != m_writers.end() && writer->second == print &&
                      fs::exists(m_assetFolder / path);
           });
}

nlohmann::json Oven::run(const Job& job) const {
    try {
        std::vector<fs::path> files;
        for (const std::string& path : job.outputs) {
            files.push_back(m_assetFolder / path);
            fs::create_directories(files.back().parent_path());
        }
        return job.run(files);
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        // The workers catch nothing but BakeError, and any other exception leaving a thread would
        // end the program.
        throw BakeError(job.where, error.what());
    }
}

void Oven::saveMemory() const {
    writeText(m_memoryFile, nlohmann::json{{"results", m_results}, {"writers", m_writers}}.dump());
}

}  // namespace bake
