/*
 * Turns the entries of a baked JSON file into records, lists and sound paths. Place::open parses
 * the file once into a Document, which all sections made from it share; a Section adds only a key
 * prefix and a phone shift. The entries are looked up flat: a dotted key such as front.2 is one
 * string at the top of the file, not a walk through nested objects.
 */
#include "catalogue/Section.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/files/FileUtils.h"

namespace catalogue {
using nlohmann::json;

struct Place::Document {
    std::string path;
    Canvas canvas;
    json entries;

    [[noreturn]] void refuse(const std::string& key, std::string_view complaint) const {
        throw std::runtime_error(fmt::format("{}: the entry {} {}.", path, key, complaint));
    }

    // The reference points into entries, so it lives as long as the document.
    const json& entry(const std::string& key) const {
        const auto found = entries.find(key);
        if (found == entries.end()) refuse(key, "is missing");
        return *found;
    }

    std::string toPath(const json& value, const std::string& key) const {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) refuse(key, "needs a path");
        return value;
    }

    layoutData toRecord(const json& value, const std::string& key, bool isListed,
                        engine::Vec2 phoneShift) const {
        if (!value.is_object()) refuse(key, "must be a record");
        // A field that is absent comes back as null, which fails the type checks below and so is
        // reported with its key.
        const auto field = [&](const char* name) { return value.value(name, json()); };
        const auto whole = [&](const char* name) {
            // A number written as 12.0 is parsed as floating point and refused too.
            if (!field(name).is_number_integer())
                refuse(key, fmt::format("needs a whole number for {}", name));
            return field(name).get<float>();
        };
        // A tablet ignores phoneShift. On a phone, an entry at x 100 with a shift of 10 lands at
        // 110 - kPhoneMargin, while native_x stays 100.
        const engine::Vec2 shift =
            canvas == Canvas::Tablet ? engine::Vec2(0) : phoneShift - engine::Vec2(kPhoneMargin, 0);
        return {
            .x = whole("x") + shift.x,
            .y = whole("y") + shift.y,
            .width = whole("width"),
            .height = whole("height"),
            .native_x = whole("x"),
            .native_y = whole("y"),
            .image = toPath(field("image"), key + ".image"),
            .format = isListed ? toPath(field("format"), key + ".format") : "",
            .path = key,
        };
    }
};

Place Place::open(engine::FileUtils& files, const std::string& path, Canvas canvas) {
    // An unreadable file becomes empty text, and parsing without exceptions gives a discarded
    // value for bad text, so both end in the one check below.
    json entries = json::parse(files.read(path).value_or(""), nullptr, false);
    if (!entries.is_object())
        throw std::runtime_error(path + " is missing or damaged; bake the assets again.");
    return {std::make_shared<Document>(Document{path, canvas, std::move(entries)})};
}

std::string Section::keyOf(const std::string& name) const {
    // The dot goes in only between two parts that aren't empty. An empty name therefore means the
    // section's own key, which sounds() relies on.
    return m_key.empty() || name.empty() ? m_key + name : m_key + "." + name;
}

layoutData Section::record(const std::string& name) const {
    return m_document->toRecord(m_document->entry(keyOf(name)), keyOf(name), false, m_phoneShift);
}

Records Section::records(const std::string& name, int atLeast) const {
    const std::string key = keyOf(name);
    const json& list = m_document->entry(key);
    // The size is checked here because callers may index up to atLeast without looking.
    if (!list.is_array() || std::ssize(list) < atLeast) {
        m_document->refuse(key, fmt::format("must be a list of {} or more", atLeast));
    }
    std::vector<layoutData> items;
    for (const json& item : list) {
        items.push_back(
            m_document->toRecord(item, fmt::format("{}[{}]", key, items.size() + 1), true, m_phoneShift));
    }
    return Records(std::move(items));
}

Records Section::numberedRecords(const std::string& name, int count, const char* prefix) const {
    std::vector<layoutData> items;
    // Exactly count entries are read: a missing one throws, and further ones are ignored. With the
    // prefix _, background.color gives background.color._1.
    for (int n = 1; n <= count; ++n) items.push_back(record(fmt::format("{}.{}{}", name, prefix, n)));
    return Records(std::move(items));
}

Numbered<Records> Section::families(const std::string& name, int count) const {
    std::vector<Records> lists;
    for (int n = 1; n <= count; ++n) lists.push_back(records(fmt::format("{}._{}", name, n), 1));
    return Numbered(std::move(lists));
}

std::string Section::background(const std::string& name) const {
    // The entry is a list indexed by the value of Canvas, 0 to 2, so the order of that enum must
    // match the file.
    return m_document->toPath(
        m_document->entry(keyOf(name)).at(static_cast<size_t>(m_document->canvas)).at("image"), keyOf(name));
}

std::string Section::sound(const std::string& name) const {
    return m_document->toPath(m_document->entry(keyOf(name)), keyOf(name));
}

Sounds Section::sounds(const std::string& name, int atLeast) const {
    const Section list(section(name));
    std::vector<std::string> paths;
    // Numbers up to atLeast must exist, or sound() throws. Beyond them reading stops at the first
    // gap: with atLeast 1 and entries 1, 2 and 4, the result holds two paths.
    for (int n = 1; n <= atLeast || m_document->entries.contains(list.keyOf(std::to_string(n))); ++n) {
        paths.push_back(list.sound(std::to_string(n)));
    }
    return Sounds(std::move(paths));
}

}  // namespace catalogue
