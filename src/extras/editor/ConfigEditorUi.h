#pragma once

#include "extras/editor/WidgetLayer.h"

/// Lets a tree of widgets from the UI editor take part in the game's touch dispatch as if each were a layer.
/// After patchWidgetTree the root belongs to no dispatcher yet: register layerOf(root) as a responder of a
/// screen's layer, or switch on its own dispatching with enableTouchDispatching(true).
namespace extras::config_editor_ui {

/// The layer that stands for the widget, made when first asked for, so that a parent can register it before
/// the widget itself is patched.
std::shared_ptr<WidgetLayer> layerOf(engine::ui::Widget& widget);

/// Gives the widget's layer an empty list of responders and the layer's defaults. A touch flag already set
/// and a priority already given stay; otherwise the flag is the widget's own isTouchEnabled().
void patchWidget(engine::ui::Widget& widget);

/// Patches the root and all below it, logs a line for each widget, and makes each widget's touch-enabled
/// children its responders, at the priority of their z order's distance from 0, plus 1. A child that is not
/// touch-enabled is no responder, so nothing below it is reached.
void patchWidgetTree(const std::shared_ptr<engine::ui::Widget>& root, int indent = 0, int step = 4);

}  // namespace extras::config_editor_ui
