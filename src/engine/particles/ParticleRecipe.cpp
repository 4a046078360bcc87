/*
 * Turns a particle file into a ParticleRecipe. A table ties each key to the recipe member it
 * fills, and the type of that member picks the read overload that converts the value. Keys that
 * are left out keep the member's default. An unknown key, a pair without exactly two entries or a
 * malformed colour throws with the key in the message, so a misspelt setting is not passed over.
 */
#include "engine/particles/ParticleRecipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;

[[noreturn]] void refuse(const Property& value, std::string_view complaint) {
    throw std::runtime_error(fmt::format("'{}' {}", value.key(), complaint));
}

void read(const Property& value, std::string& text) {
    text = value.text();
}

void read(const Property& value, bool& flag) {
    flag = value.flag();
}

void read(const Property& value, float& number) {
    number = static_cast<float>(value.number());
}

void read(const Property& value, std::optional<float>& number) {
    read(value, number.emplace());
}

// Serves both burst and maxParticles: -5 becomes 0, 20000 becomes 10000, and a fraction is cut
// off.
void read(const Property& value, int& count) {
    count = std::clamp(static_cast<int>(value.number()), 0, kMostParticles);
}

void read(const Property& value, Vec2& pair) {
    if (value.array().size() != 2) refuse(value, "must be two numbers");
    pair = {value.array()[0].number(), value.array()[1].number()};
}

// A lone number becomes both ends, so 3 gives the range 3 to 3, while [1, 3] keeps its two ends.
void read(const Property& value, Range& range) {
    Vec2 ends{};
    if (value.isArray()) {
        read(value, ends);
    } else {
        ends = Vec2(static_cast<float>(value.number()));
    }
    range = {ends.x, ends.y};
}

Color toColor(const Property& value) {
    // Six digits are taken as opaque: "#ff80c0" becomes "#ff80c0ff", so only the long form is
    // parsed below.
    const std::string hex = value.text().size() == 7 ? value.text() + "ff" : value.text();
    uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    // from_chars stops quietly at the first character that is no hex digit, so the end it reached
    // is compared too.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgba, 16).ptr != end) {
        refuse(value, "must hold colours such as #ff80c0");
    }
    const auto byte = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void read(const Property& value, std::vector<Color>& colors) {
    // ParticleSystem indexes these lists by their size minus one, which needs at least one entry.
    if (value.array().empty()) refuse(value, "must hold a colour");
    colors.clear();
    for (const Property& item : value.array()) colors.push_back(toColor(item));
}

ParticleRecipe parse(const Property& file) {
    ParticleRecipe recipe{.texture = file["texture"].text()};
    using Member = std::variant<std::string*, bool*, float*, std::optional<float>*, int*, Vec2*, Range*,
                                std::vector<Color>*>;
    // The pointers lead into the local recipe, so the table is of use only while that object stays
    // in place.
    const std::map<std::string_view, Member> members{
        {"texture", &recipe.texture},
        {"rate", &recipe.rate},
        {"burst", &recipe.burst},
        {"maxParticles", &recipe.maxParticles},
        {"duration", &recipe.duration},
        {"position", &recipe.position},
        {"spread", &recipe.spread},
        {"life", &recipe.life},
        {"direction", &recipe.direction},
        {"speed", &recipe.speed},
        {"gravity", &recipe.gravity},
        {"radialAcceleration", &recipe.radialAcceleration},
        {"tangentialAcceleration", &recipe.tangentialAcceleration},
        {"size", &recipe.size},
        {"growth", &recipe.growth},
        {"rotation", &recipe.rotation},
        {"spin", &recipe.spin},
        {"followsMotion", &recipe.followsMotion},
        {"tints", &recipe.tints},
        {"colors", &recipe.colors},
        {"additive", &recipe.additive},
        {"free", &recipe.free},
    };
    for (const Property& value : file.members()) {
        const auto member = members.find(value.key());
        if (member == members.end()) refuse(value, "means nothing in a particle file");
        std::visit([&](auto* target) { read(value, *target); }, member->second);
    }
    return recipe;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(FileUtils& files, const std::string& path) {
    std::optional<ParticleRecipe> recipe;
    // The assignment happens after parse returns, so a file refused halfway leaves no half-filled
    // recipe.
    Property::load(files, path, [&](const Property& file) { recipe = parse(file); });
    return recipe;
}

}  // namespace engine
