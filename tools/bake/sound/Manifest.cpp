/*
 * Reads the manifests into orders, which carry a function to render the sound and a text of what
 * decides it. Definitions from all manifests are gathered first, and orders are read after that,
 * so an order may use a name that is defined further on or in a later manifest. The readers for
 * music, effects and voices fill in an order that readOrder has begun, and add the text of the
 * shared definitions they use. Rendering itself waits until the order's function is called.
 */
#include "bake/sound/Manifest.h"

#include <fmt/format.h>

#include "bake/sound/Arguments.h"
#include "bake/sound/Effect.h"
#include "bake/sound/Music.h"
#include "bake/sound/Voice.h"

namespace bake::sound {
namespace {

/// The entries that only give a name to something.
class Definitions {
public:
    static bool isOne(const std::string& keyword) {
        return keyword == "speaker" || keyword == "recipe" || keyword == "pronounce";
    }

    void add(const Entry& entry) {
        const std::string& keyword = entry.head.words.front();
        Arguments arguments(entry.head);
        const std::string name = arguments.word("the name");
        // The keyword is part of the key, so a speaker and a recipe may share a name. An entry
        // that is already there stays as it was, and its place goes into the message.
        const auto [first, isNew] = m_entries.emplace(std::pair(keyword, name), entry);
        if (!isNew) {
            throw BakeError(entry.head.where, fmt::format("'{}' is already defined by {}", name,
                                                          first->second.head.where.text()));
        }
        // The rest of a speaker's line is left unread here, so finish must not be called;
        // readSpeaker reads it when a voice asks for it.
        if (keyword == "speaker") return;

        if (keyword == "pronounce") m_pronunciations[name] = readPhones(arguments);
        arguments.finish();
    }

    // The reference points into the map and holds for as long as these definitions do.
    const Entry& find(const Where& where, const std::string& keyword, const std::string& name) const {
        const auto found = m_entries.find({keyword, name});
        if (found == m_entries.end()) throw BakeError(where, fmt::format("unknown {} '{}'", keyword, name));
        return found->second;
    }

    const Pronunciations& pronunciations() const { return m_pronunciations; }

private:
    static std::vector<std::string> readPhones(Arguments& arguments) {
        // Checked here, because flite ends the whole program on a phone that it does not know.
        std::vector<std::string> phones = arguments.remainingWords();
        if (phones.empty()) throw BakeError(arguments.where(), "the phones are missing");
        for (const std::string& phone : phones) {
            if (!isPhone(phone)) throw BakeError(arguments.where(), fmt::format("unknown phone '{}'", phone));
        }
        return phones;
    }

    // Entries are kept whole, because their text becomes part of the recipe of the orders that use
    // them.
    std::map<std::pair<std::string, std::string>, Entry> m_entries;
    Pronunciations m_pronunciations;
};

// Asked for music and for effects with a loop; an effect that plays once may be MP3.
void requireOgg(const Order& order) {
    if (order.path.ends_with(".mp3"))
        throw BakeError(order.where, "a loop cannot be MP3, which pads its ends");
}

void readMusic(Order& order, Arguments& arguments) {
    order.kind = Order::Kind::music;
    order.loops = true;
    requireOgg(order);
    // The path of the score is relative to the folder of the manifest.
    const std::filesystem::path score = order.where.file.parent_path() / arguments.word("the score");
    // The recipe text holds the name of the score but not its contents, so the file is listed as
    // an input.
    order.inputs = {score};
    // The score is read when the order is rendered, so a fault in it does not show up here.
    order.render = [score] { return renderMusic(readScore(score)); };
}

void readEffect(Order& order, Arguments& arguments, const Entry& entry, const Definitions& definitions) {
    Recipe recipe{.loopSeconds = arguments.number("loop", {0.1, 30}),
                  .level = arguments.number("level", {-20, 6}).value_or(0)};
    order.loops = recipe.loopSeconds.has_value();
    if (order.loops) requireOgg(order);
    for (const Line& line : entry.body) {
        // A line such as @splash puts the layers of that recipe in its place. Recipes do not nest:
        // their lines go straight to readLayer, which rejects a name with an @.
        if (line.words.front().starts_with('@')) {
            Arguments(line).finish();
            const Entry& named = definitions.find(line.where, "recipe", line.words.front().substr(1));
            for (const Line& layer : named.body) recipe.layers.push_back(readLayer(layer));
            // Without this, a change to the shared recipe would leave the text of this order the
            // same.
            order.recipe += named.text();
        } else {
            recipe.layers.push_back(readLayer(line));
        }
    }
    // The recipe is captured by copy, because the local one is gone by the time this runs.
    order.render = [recipe] { return renderEffect(recipe); };
}

void readVoice(Order& order, Arguments& arguments, const Definitions& definitions) {
    order.kind = Order::Kind::voice;
    const Entry& speaker = definitions.find(order.where, "speaker", arguments.word("the speaker"));
    const std::string text = arguments.word("the line");
    order.recipe += speaker.text();
    // Adds the phones of the words found in the line, so that a change to some other word leaves
    // this order's text alone. Parts of words count too: an entry for "sea" is added for a line
    // with "seaside".
    for (const auto& [word, phones] : definitions.pronunciations()) {
        if (text.find(word) != std::string::npos) order.recipe += fmt::format("\n{}", fmt::join(phones, " "));
    }
    // The speaker is read now, so its faults are reported with this order. std::bind_front keeps
    // copies, which the function needs because the definitions end with readManifests.
    order.render =
        std::bind_front(renderVoice, text, readSpeaker(speaker.head), definitions.pronunciations());
}

Order readOrder(const Entry& entry, const Definitions& definitions) {
    const std::string& keyword = entry.head.words.front();
    Arguments arguments(entry.head);
    Order order{.where = entry.head.where, .path = arguments.word("the path"), .recipe = entry.text()};
    // From here on the path is known, so a fault can be reported with the name of the order. A
    // fault in reading the path itself goes out as it is.
    try {
        if (const auto keys = arguments.text("key")) order.keys = split(*keys, ',');
        if (keyword == "music") {
            readMusic(order, arguments);
        } else if (keyword == "effect") {
            readEffect(order, arguments, entry, definitions);
        } else if (keyword == "voice") {
            readVoice(order, arguments, definitions);
        } else {
            throw BakeError(order.where, fmt::format("unknown keyword '{}'", keyword));
        }
        arguments.finish();
    } catch (const BakeError& fault) {
        throw cannotMake(order, fault);
    }
    return order;
}

}  // namespace

std::vector<Order> readManifests(const std::vector<std::filesystem::path>& manifests) {
    Definitions definitions;
    std::vector<Entry> wanted;
    for (const std::filesystem::path& manifest : manifests) {
        for (const Entry& entry : readEntries(manifest)) {
            const std::string& keyword = entry.head.words.front();
            if (!entry.body.empty() && keyword != "effect" && keyword != "recipe") {
                throw BakeError(entry.body.front().where, "only an effect or a recipe has indented lines");
            }
            if (Definitions::isOne(keyword)) {
                definitions.add(entry);
            } else {
                // An unknown keyword lands here as well, and readOrder rejects it.
                wanted.push_back(entry);
            }
        }
    }

    std::vector<Order> orders;
    orders.reserve(wanted.size());
    for (const Entry& entry : wanted) orders.push_back(readOrder(entry, definitions));
    return orders;
}

BakeError cannotMake(const Order& order, const std::exception& fault) {
    return {order.where, fmt::format("cannot make '{}':\n    {}", order.path, fault.what())};
}

}  // namespace bake::sound
