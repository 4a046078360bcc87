/*
 * Turns the JSON text of a layout into a tree of widgets. loadLayout reads and parses the file,
 * then read builds each widget from its own keys before it builds and attaches the children, depth
 * first. A fault is thrown as an exception, gains the path of the widget it was found in, and ends
 * in loadLayout as a report and a null result, so one bad widget discards the whole tree.
 */
#include "engine/ui/Layout.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Director.h"

namespace engine::ui {
namespace {

using Json = nlohmann::json;

constexpr float kDefaultFontSize = 24;

/// The value of a key, or the fallback without one.
template <typename Value>
Value field(const Json& json, const char* key, Value fallback) {
    // Only a missing key takes the fallback; a key holding null reaches get and fails as the wrong
    // type.
    if (!json.contains(key)) return fallback;
    try {
        return json.at(key).get<Value>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("'{}' has the wrong type", key));
    }
}

std::optional<Vec2> pairIn(const Json& json, const char* key) {
    if (!json.contains(key)) return std::nullopt;
    const Json& pair = json.at(key);
    // The shape is checked before the elements, because indexing a const array past its end is
    // undefined.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
        throw std::runtime_error(fmt::format("'{}' must be two numbers", key));
    }
    return Vec2(pair[0].get<float>(), pair[1].get<float>());
}

std::optional<Size> sizeIn(const Json& json) {
    const auto extent = pairIn(json, "size");
    if (!extent) return std::nullopt;
    if (extent->x < 0 || extent->y < 0) throw std::runtime_error("'size' cannot be negative");
    return Size{extent->x, extent->y};
}

std::shared_ptr<Widget> make(const Json& json, const std::optional<Size>& size) {
    if (!json.contains("type")) throw std::runtime_error("a widget needs a 'type'");
    const auto type = field(json, "type", std::string());
    const auto text = [&](const char* key) { return field(json, key, std::string()); };
    const float fontSize = field(json, "fontSize", kDefaultFontSize);
    if (fontSize <= 0) throw std::runtime_error("'fontSize' must be more than 0");

    if (type == "Panel") return std::make_shared<Panel>(text("image"));
    if (type == "ImageView") return std::make_shared<ImageView>(text("image"));
    if (type == "Button") {
        return std::make_shared<Button>(text("image"), text("pressedImage"), text("text"), fontSize);
    }
    // Text alone takes the size here, as the box its label is built with; the others get theirs
    // from readOwnKeys.
    if (type == "Text") return std::make_shared<Text>(text("text"), fontSize, size);
    throw std::runtime_error(fmt::format("there is no widget type '{}'", type));
}

/// Only the widget's own keys, so that a fault deeper down is not blamed on each widget above it.
std::shared_ptr<Widget> readOwnKeys(const Json& json) {
    if (!json.is_object()) throw std::runtime_error("a widget must be an object");
    const auto size = sizeIn(json);
    auto widget = make(json, size);
    // Overrides the size that the constructor took from the picture or the label.
    if (size) widget->setSize(*size);
    widget->setName(field(json, "name", std::string()));
    widget->setTag(field(json, "tag", Node::kNoTag));
    widget->setZOrder(field(json, "z", 0));
    if (const auto position = pairIn(json, "position")) widget->setPosition(*position);
    if (const auto anchor = pairIn(json, "anchor")) widget->setAnchorPoint(*anchor);
    widget->setVisible(field(json, "visible", true));
    // The fallback is what the constructor chose, so a Button stays touchable without the key.
    widget->setTouchEnabled(field(json, "touchEnabled", widget->isTouchEnabled()));
    return widget;
}

// With where as root, a fault in the first child of the third child reads
// root.children[2].children[0]: 'size' cannot be negative.
std::shared_ptr<Widget> read(const Json& json, const std::string& where) {
    std::shared_ptr<Widget> widget;
    try {
        widget = readOwnKeys(json);
        if (json.contains("children") && !json.at("children").is_array()) {
            throw std::runtime_error("'children' must be a list");
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }

    const Json& children = json.contains("children") ? json.at("children") : Json::array();
    for (size_t index = 0; index < children.size(); ++index) {
        const auto child = read(children[index], fmt::format("{}.children[{}]", where, index));
        // addChild takes a z order of its own, so the one read from the file is handed on.
        widget->addChild(child, child->getZOrder());
    }
    return widget;
}

}  // namespace

std::shared_ptr<Widget> loadLayout(const std::string& path) {
    FileUtils& files = Director::get().files();
    const auto content = files.read(path);
    if (!content) return nullptr;
    try {
        return read(Json::parse(*content), "root");
    } catch (const std::exception& error) {
        files.reportMissing(path, error.what());
        return nullptr;
    }
}

}  // namespace engine::ui
