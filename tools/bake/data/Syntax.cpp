/*
 * Parses a file just to see whether it can be parsed, and turns the parser's byte offset into a
 * line for the complaint. The extension picks the check, and a file with another extension passes
 * without being read.
 */
#include "bake/data/Syntax.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "bake/core/Source.h"

namespace bake {
namespace {

void checkJson(const std::filesystem::path& file) {
    const std::string text = readText(file);
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and lineAt from 0, hence the step back.
        throw BakeError({file, lineAt(text, ptrdiff_t(error.byte) - 1)},
                        fmt::format("broken JSON: {}", error.what()));
    }
}

void checkPropertyList(const std::filesystem::path& file) {
    const std::string text = readText(file);
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) {
        throw BakeError({file, lineAt(text, parsed.offset)},
                        fmt::format("broken XML: {}", parsed.description()));
    }
    if (!document.child("plist").first_child()) throw BakeError({file}, "is not a property list");

    // Finds a key whose next sibling element is another key or does not exist: in key a, key b,
    // string, it is a that has no value.
    const pugi::xml_node lonely =
        document.select_node("//dict/key[not(following-sibling::*[1][not(self::key)])]").node();
    if (lonely) {
        throw BakeError({file, lineAt(text, lonely.offset_debug())},
                        fmt::format("the key '{}' has no value", lonely.child_value()));
    }
}

}  // namespace

void checkSyntax(const std::filesystem::path& file) {
    if (file.extension() == ".json") checkJson(file);
    if (file.extension() == ".plist") checkPropertyList(file);
}

}  // namespace bake
