#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace host {

/// Texts that survive the run, kept in one JSON file.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "store.json";

    /// A missing or damaged file is an empty store.
    explicit KeyValueStore(std::filesystem::path file);

    /// Empty for a key that was never set.
    std::string getStringForKey(const std::string& key) const;
    /// Saves at once. When that fails the answer is false, and the value lasts only for this run.
    bool setStringForKey(const std::string& key, std::string value);

private:
    std::filesystem::path m_file;
    std::map<std::string, std::string> m_values;
};

}  // namespace host
