#pragma once

#include "engine/ui/Widgets.h"

namespace engine::ui {

/// Builds the tree of widgets that the UI editor saved. A layout file is its root widget:
///
///     {"type": "Panel" | "ImageView" | "Button" | "Text", "name"?, "tag"?, "z"?, "position"?: [x, y],
///      "anchor"?: [x, y], "size"?: [width, height], "visible"?, "touchEnabled"?, "image"?, "pressedImage"?,
///      "text"?, "fontSize"?, "children"?: [widget, ...]}
///
/// Points are design points in the parent's space, y up, and the anchor is a share of the size, the centre if
/// not given. Without a size a widget takes its picture's or its text's, and a Panel without a picture has
/// none. Only a Button is touch-enabled unless the file says otherwise. Keys that do not fit the type are
/// ignored, and a picture that cannot be loaded is reported and left out.
///
/// Nothing when the file is missing or damaged, which is reported.
std::shared_ptr<Widget> loadLayout(const std::string& path);

}  // namespace engine::ui
