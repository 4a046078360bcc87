#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace host {

struct DialogText {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Something modal that the host shows over the game: a dialog or an advert.
struct Popup {
    std::shared_ptr<engine::Node> panel;
    /// Children of the panel. The last one is the harmless way out.
    std::vector<std::shared_ptr<engine::Node>> buttons;
    std::function<void(size_t button)> onAnswer;

    std::optional<DialogText> dialog;
    /// The screen that a dialog asks for. Once another has taken its place, nothing is left to answer.
    std::weak_ptr<engine::Node> screen;
    /// The kind of advert, when it is one.
    std::optional<std::string> advert;
};

Popup makeDialog(DialogText text);

/// A picture with a close button and, when `okText` is given, a button before it that says so.
Popup makeCard(const std::string& image, const std::string& okText = {});

}  // namespace host
