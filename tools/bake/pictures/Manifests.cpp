/*
 * Reads the manifests found under `art` and indexes their named entries, so that one area can use
 * a palette, transform, look or set of another. Areas that the selection covers are also kept
 * whole, in m_selected. A manifest outside the selection that cannot be read leaves a note in
 * m_unread, which a failed lookup adds to its complaint. Duplicate names are accepted while
 * reading and refused only when `find` is asked for one.
 */
#include "bake/pictures/Manifests.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

const std::map<std::string, NameKind> kindsByKeyword = {{"palette", NameKind::Palette},
                                                        {"transform", NameKind::Transform},
                                                        {"look", NameKind::Composition},
                                                        {"set", NameKind::Composition}};

std::string_view describe(NameKind kind) {
    if (kind == NameKind::Composition) return "look or set";
    return kind == NameKind::Palette ? "palette" : "transform";
}

// `art/tools/bench/manifest` gives `tools-bench`. A manifest directly in `art` has the relative
// path `.`, which becomes `art`.
std::string areaName(const std::filesystem::path& manifest, const std::filesystem::path& art) {
    std::string name = manifest.parent_path().lexically_relative(art);
    std::ranges::replace(name, '/', '-');
    return name == "." ? "art" : name;
}

}  // namespace

Manifests::Manifests(const Selection& selection) {
    const std::filesystem::path art = (selection.root / "art").lexically_normal();
    for (const std::filesystem::path& file : findManifests(art)) {
        try {
            std::vector<Entry> entries = readEntries(file);
            // Must run before the entries are moved into m_selected; m_names keeps copies of its
            // own.
            collectNames(entries);
            if (selection.covers(file)) m_selected.push_back({areaName(file, art), file, std::move(entries)});
        } catch (const BakeError& error) {
            if (selection.covers(file)) throw;
            m_unread += fmt::format(" (not read: {})", error.what());
        }
    }
}

void Manifests::collectNames(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        const std::vector<std::string>& words = entry.head.words;
        const auto kind = kindsByKeyword.find(words[0]);
        // A head with a keyword but no name is passed over here without complaint.
        if (kind != kindsByKeyword.end() && words.size() > 1)
            m_names[{kind->second, words[1]}].push_back(entry);
    }
}

const Entry& Manifests::find(const Where& user, NameKind kind, const std::string& name) const {
    const auto found = m_names.find({kind, name});
    if (found == m_names.end()) {
        throw BakeError(user, fmt::format("there is no {} '{}'{}", describe(kind), name, m_unread));
    }
    const std::vector<Entry>& entries = found->second;
    if (entries.size() > 1) {
        throw BakeError(user, fmt::format("'{}' is defined twice, at {} and {}", name,
                                          entries[0].head.where.text(), entries[1].head.where.text()));
    }
    // The reference points into m_names, so it lasts no longer than this object.
    return entries.front();
}

}  // namespace bake
