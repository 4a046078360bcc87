/*
 * Turns an XML property list into a tree of values and hands its root to the caller's function. A
 * value keeps its element's name as its type, and its text is converted only when asked for. The
 * accessors throw on a wrong type or an absent key, and load catches that, so a fault found while
 * the data is in use is reported like a damaged file.
 */
#include "engine/files/PropertyList.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/files/FileUtils.h"

namespace engine {

class PropertyParser {
public:
    static Property parse(pugi::xml_node node, std::string key, int depth) {
        constexpr int kDeepest = 16;
        // The root has depth 0, so 17 levels pass. The limit bounds the recursion.
        if (depth > kDeepest) throw std::runtime_error("it is nested too deeply");

        Property value;
        value.m_key = std::move(key);
        value.m_type = node.name();
        value.m_text = node.text().get();
        // Array items have no keys of their own and take the array's, so that an error can still
        // name the place.
        std::string childKey = value.m_key;
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (child.name() == std::string_view("key")) {
                childKey = child.text().get();
            } else {
                value.m_children.push_back(parse(child, childKey, depth + 1));
            }
        }
        return value;
    }
};

bool Property::load(FileUtils& files, const std::string& path,
                    const std::function<void(const Property&)>& use) {
    const auto content = files.read(path);
    if (!content) return false;
    try {
        pugi::xml_document document;
        const auto result = document.load_buffer(content->data(), content->size(),
                                                 pugi::parse_default | pugi::parse_trim_pcdata);
        if (!result) throw std::runtime_error(result.description());
        // The tree lives only for this call, so the function must copy what it wants to keep.
        // Without a plist element the root has an empty type, and the typed accessors throw.
        use(PropertyParser::parse(document.child("plist").first_child(), "plist", 0));
        return true;
    } catch (const std::runtime_error& error) {
        files.reportMissing(path, error.what());
        return false;
    }
}

double Property::number() const {
    double value = 0;
    const char* end = m_text.data() + m_text.size();
    const auto [stop, error] = std::from_chars(m_text.data(), end, value);
    // Text left over, as in 12px, is refused. The bound also turns away infinity and NaN, which
    // from_chars accepts.
    const bool isNumber = error == std::errc{} && stop == end && std::abs(value) < 1e9;
    expect(isNumber && (m_type == "real" || m_type == "integer"), "a number");
    return value;
}

bool Property::flag() const {
    expect(m_type == "true" || m_type == "false", "true or false");
    return m_type == "true";
}

const std::string& Property::text() const {
    expect(m_type == "string", "a string");
    return m_text;
}

const std::vector<Property>& Property::array() const {
    expect(isArray(), "an array");
    return m_children;
}

const std::vector<Property>& Property::members() const {
    expect(m_type == "dict", "a dictionary");
    return m_children;
}

const Property& Property::operator[](std::string_view key) const {
    // With duplicate keys the first one wins.
    for (const Property& member : members()) {
        if (member.m_key == key) return member;
    }
    throw std::runtime_error(fmt::format("'{}' is missing", key));
}

void Property::expect(bool isRightType, std::string_view wanted) const {
    if (!isRightType) throw std::runtime_error(fmt::format("'{}' must be {}", m_key, wanted));
}

}  // namespace engine
