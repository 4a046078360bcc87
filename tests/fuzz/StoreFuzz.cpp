// The key-value store's file, however damaged, read, saved again with a text of any bytes, and read back.
//
// A long run, from a sanitized build folder (cmake -DPARLOUR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug):
//     bin/fuzz-store --seconds 300
// Every input is saved, so a TMPDIR on a memory file system makes it many times quicker. A fault stops it,
// cut short and kept in ./fuzz-store-fault; `bin/fuzz-store FILE` reads one input again, logging.
#include <fstream>
#include <nlohmann/json.hpp>

#include "fuzz/Fuzzer.h"
#include "host/storage/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {
using nlohmann::json;

constexpr const char* kSavedKey = "saved by the fuzzer";

bool isUtf8(const std::string& text) {
    try {
        static_cast<void>(json(text).dump());
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

/// The texts that the file holds as the JSON library reads it: none unless it is an object.
std::map<std::string, std::string> textsIn(const std::string& file) {
    std::map<std::string, std::string> texts;
    const json document = json::parse(file, nullptr, false);
    if (!document.is_object()) return texts;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) texts[key] = value;
    }
    return texts;
}

fuzz::Outcome check(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    host::KeyValueStore store(file);
    const auto texts = textsIn(text);
    for (const auto& [key, value] : texts) {
        if (store.getStringForKey(key) != value) return {"a text in the file reads otherwise from the store"};
    }

    // The input itself, as a value: it may hold any bytes at all.
    if (!store.setStringForKey(kSavedKey, text)) return {"the store could not be saved"};
    const host::KeyValueStore again(file);
    for (const auto& [key, value] : texts) {
        if (key != kSavedKey && again.getStringForKey(key) != value) return {"a text was lost by saving"};
    }
    const std::string saved = again.getStringForKey(kSavedKey);
    if (isUtf8(text) ? saved != text : saved.empty() && !text.empty())
        return {"the saved text reads back otherwise"};
    return {.accepted = json::accept(text)};
}

}  // namespace

int main(int argc, char** argv) {
    const support::TempFolder folder;
    const auto file = folder / host::KeyValueStore::kFileName;
    return fuzz::main(
        {
            .name = "fuzz-store",
            .samples =
                {
                    "{}",
                    R"({
  "testScene": "testScene*33",
  "testScene*33": "010",
  "testScene*33unlock": "000001704500000",
  "music": "on",
  "é \"1\"\n": "\u00e9 \ud83c\udf38 \u0000 \\"
})",
                    R"({"a": 1, "b": [true, null, {"c": "d"}], "e": "f", "e": "g"})",
                },
            .words = {"{", "}", "[", "]", "\"", ":", ",", "\\u0000", "\\ud800", "\\udc00", "\\\"", "null",
                      "1e999", "\xC3\xA9", "\xED\xA0\x80", "\xFF", R"("testScene")"},
            .nests = {{"[", "]"}, {R"({"a":)", "}"}},
            .check = [&](const std::string& text) { return check(file, text); },
        },
        argc, argv);
}
