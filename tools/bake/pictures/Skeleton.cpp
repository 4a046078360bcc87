/*
 * Builds two things from a skeleton entry: a JSON description of bones, slots and animations, and
 * the list of parts to be drawn for each skin and slot. readSkeleton takes the entry's own options
 * and then passes the indented lines in order to one SkeletonReader, which fills the skeleton and
 * remembers where each bone and slot has its pivot. The order of lines matters: a parent stands
 * above its child, a bone above its slots and moves, a slot above its skins, and a move joins the
 * latest animation. Pivots stay in canvas coordinates, while the description holds positions
 * relative to the parent.
 */
#include "bake/pictures/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/pictures/Tracks.h"

namespace bake {
namespace {

using Json = nlohmann::json;

/// Reads the indented lines of a skeleton. Whatever a line names must stand above it.
class SkeletonReader {
public:
    SkeletonReader(Skeleton& skeleton, Composer& composer) : m_skeleton(skeleton), m_composer(composer) {}

    void read(const Line& line) {
        const auto& [where, indented, words] = line;
        const auto colon = std::ranges::find(words, ":");
        if (colon - words.begin() < 2) throw BakeError(where, "a name must follow");
        const std::string& kind = words[0];
        const std::string& name = words[1];
        Options options(where, {words.begin() + 2, colon});

        if (kind == "bone") {
            readBone(where, name, options);
        } else if (kind == "slot") {
            readSlot(where, name, options);
        } else if (kind == "animation") {
            const double seconds = toPositive(where, need(where, options, "seconds"));
            add(where, "animations", {{"name", name}, {"seconds", seconds}, {"tracks", Json::array()}});
        } else if (kind == "move") {
            readMove(where, name, options);
        } else if (kind != "skin") {
            throw BakeError(where, fmt::format("'{}' is no line of a skeleton", kind));
        }

        // A skin adds nothing to the description, only a part. A slot with a composition dresses
        // itself in the skin `default`, so a later line for that skin and slot is refused as a
        // second one.
        if (kind == "skin") {
            addPart(line, name, need(where, options, "slot"));
        } else if (colon != words.end()) {
            if (kind != "slot") throw BakeError(where, "only a slot or a skin has a composition");
            // Relies on readSlot having run above, since addPart looks up the slot's pivot.
            addPart(line, "default", name);
        }
        options.expectNoMore("this " + kind);
    }

private:
    static std::string need(const Where& where, Options& options, const std::string& name) {
        if (const auto value = options.take(name)) return *value;
        throw BakeError(where, fmt::format("the option '{}' is missing", name));
    }

    // Looking only at what has been read so far is what enforces the order of lines.
    static Point pivotIn(const std::map<std::string, Point>& pivots, const Where& where,
                         std::string_view kind, const std::string& name) {
        if (pivots.contains(name)) return pivots.at(name);
        throw BakeError(where, fmt::format("there is no {} '{}' above this line", kind, name));
    }

    void add(const Where& where, const std::string& list, Json item) {
        // The list may not exist yet. Indexing then adds a null, which is searched as if empty and
        // becomes an array at push_back. Names need to be unique only within one list, so a slot
        // may be called like its bone.
        Json& items = m_skeleton.description[list];
        if (std::ranges::any_of(items, [&](const Json& other) { return other["name"] == item["name"]; })) {
            throw BakeError(where, fmt::format("two {} are called '{}'", list, std::string(item["name"])));
        }
        items.push_back(std::move(item));
    }

    void readBone(const Where& where, const std::string& name, Options& options) {
        const Point pivot = toPoint(where, need(where, options, "pivot"));
        Json bone = {{"name", name}};
        Point from;
        if (const auto parent = options.take("parent")) {
            // The bone's own pivot is stored only at the end, so a bone cannot name itself as its
            // parent.
            from = pivotIn(m_bonePivots, where, "bone", *parent);
            bone["parent"] = *parent;
        }
        // The y axis is turned over: canvas y grows downwards, the skeleton's upwards. A child
        // with its pivot at 130,150 under a parent at 100,200 gets the position 30,50.
        bone["position"] = {pivot.x - from.x, from.y - pivot.y};
        add(where, "bones", std::move(bone));
        m_bonePivots[name] = pivot;
    }

    void readSlot(const Where& where, const std::string& name, Options& options) {
        // Without the option, the slot hangs on the bone that shares its name.
        const std::string bone = options.take("bone").value_or(name);
        m_slotPivots[name] = pivotIn(m_bonePivots, where, "bone", bone);
        add(where, "slots", {{"name", name}, {"bone", bone}});
    }

    void readMove(const Where& where, const std::string& bone, Options& options) {
        // Called only for its complaint about an unknown bone; the pivot itself is not needed.
        pivotIn(m_bonePivots, where, "bone", bone);
        Json& animations = m_skeleton.description["animations"];
        if (animations.empty()) throw BakeError(where, "a move needs an animation above it");
        // The latest animation takes the move, and its length goes to readTracks, so the
        // `animation` line must come first. Several moves add to the same list of tracks.
        Json& animation = animations.back();
        std::ranges::move(readTracks(where, bone, animation["seconds"], options),
                          std::back_inserter(animation["tracks"]));
    }

    // Each pair of skin and slot can have one part. The last step also refuses a slot that has not
    // been read yet.
    void addPart(const Line& line, const std::string& skin, const std::string& slot) {
        const auto& [where, indented, words] = line;
        const auto colon = std::ranges::find(words, ":");
        if (colon == words.end()) throw BakeError(where, "expected ' : ' and a composition");
        const Figures figures = m_composer.compose(where, {colon + 1, words.end()});
        if (figures.isSeries) throw BakeError(where, "a slot shows one picture, not a series");
        for (const Skeleton::Part& other : m_skeleton.parts) {
            if (other.skin != skin || other.slot != slot) continue;
            throw BakeError(where, fmt::format("the skin '{}' already dresses '{}'", skin, slot));
        }
        m_skeleton.parts.push_back(
            {where, skin, slot, figures.items.front(), pivotIn(m_slotPivots, where, "slot", slot)});
    }

    Skeleton& m_skeleton;
    Composer& m_composer;
    std::map<std::string, Point> m_bonePivots;
    std::map<std::string, Point> m_slotPivots;
};

}  // namespace

Skeleton readSkeleton(const Entry& entry, Composer& composer) {
    const auto& [where, indented, words] = entry.head;
    // The head must hold at least two words, the keyword and the path, because neither subspan nor
    // words[1] checks for them.
    Options options(where, std::span(words).subspan(2));
    const std::optional<std::string> atlas = options.take("atlas");
    options.expectNoMore("a skeleton");
    if (!atlas) throw BakeError(where, "the option 'atlas' is missing");

    // The atlas lies beside the skeleton: `cats/cat.json` with the atlas `cat.atlas` gives
    // `cats/cat.atlas`. The list of animations is made now, so that it is there even if no line
    // adds one.
    Skeleton skeleton{.head = entry.head,
                      .atlasPath = std::filesystem::path(words[1]).replace_filename(*atlas),
                      .description = {{"animations", Json::array()}}};
    SkeletonReader reader(skeleton, composer);
    for (const Line& line : entry.body) reader.read(line);
    if (skeleton.parts.empty()) throw BakeError(where, "no slot has a picture");
    return skeleton;
}

}  // namespace bake
