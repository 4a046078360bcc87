/*
 * Loads the file into a map once, answers reads from the map and rewrites the whole file on every
 * set.
 */
#include "host/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"

namespace host {
using nlohmann::json;

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_file(std::move(file)) {
    const auto content = engine::readWholeFile(m_file);
    if (!content) return;
    // With exceptions off, bad JSON yields a discarded value, which is no object either.
    const json stored = json::parse(*content, nullptr, false);
    if (!stored.is_object()) {
        engine::log("{} is damaged; starting with an empty store", m_file.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Other kinds of value are skipped, and so vanish from the file at the next save.
        if (value.is_string()) m_values[key] = value;
    }
}

std::string KeyValueStore::getStringForKey(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? "" : found->second;
}

bool KeyValueStore::setStringForKey(const std::string& key, std::string value) {
    m_values[key] = std::move(value);
    // Invalid UTF-8 is written as replacement characters instead of throwing; the map keeps the
    // original bytes.
    return engine::writeWholeFile(m_file, json(m_values).dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace host
