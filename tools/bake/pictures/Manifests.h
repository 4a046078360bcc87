#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Selection.h"
#include "bake/core/Source.h"

namespace bake {

/// A folder with a manifest.
struct Area {
    /// Its path under art/, with hyphens for slashes.
    std::string name;
    std::filesystem::path manifest;
    std::vector<Entry> entries;
};

/// Looks and sets are used in the same way, so they share their names.
enum class NameKind { Palette, Transform, Composition };

/// The entries of the selected areas, and the names of all. Nothing in another area is looked at more closely
/// until it is used, so a mistake there does not hold up work here.
class Manifests {
public:
    explicit Manifests(const Selection& selection);

    const std::vector<Area>& selected() const { return m_selected; }
    const Entry& find(const Where& user, NameKind kind, const std::string& name) const;

private:
    void collectNames(const std::vector<Entry>& entries);

    std::vector<Area> m_selected;
    std::map<std::pair<NameKind, std::string>, std::vector<Entry>> m_names;
    /// Why an area outside the selection could not be read: the likely reason for an unknown name.
    std::string m_unread;
};

/// Runs `work`, adding to any complaint the entry that it was done for.
auto onBehalfOf(const Line& head, const auto& work) {
    const std::string entry = head.words[0] + (head.words.size() > 1 ? " " + head.words[1] : "");
    try {
        return work();
    } catch (const BakeError& error) {
        throw BakeError(head.where,
                        entry + ": " + (error.where() == head.where ? error.message() : error.what()));
    } catch (const std::runtime_error& error) {
        throw BakeError(head.where, entry + ": " + error.what());
    }
}

}  // namespace bake
