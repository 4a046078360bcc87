#include "extras/editor/ConfigEditorUi.h"

#include <cstdlib>
#include <limits>

namespace extras::config_editor_ui {
using namespace base;

std::shared_ptr<WidgetLayer> layerOf(engine::ui::Widget& widget) {
    for (const auto& child : widget.getChildren()) {
        if (auto layer = std::dynamic_pointer_cast<WidgetLayer>(child)) return layer;
    }
    auto layer = std::make_shared<WidgetLayer>();
    layer->setVisible(false);
    layer->setContentSize(widget.getContentSize());
    // It draws nothing. In front, so that a root that takes its own touches is offered them before any layer
    // that a caller has put inside the widget.
    widget.addChild(layer, std::numeric_limits<int>::max());
    return layer;
}

void patchWidget(engine::ui::Widget& widget) {
    layerOf(widget)->startAfresh(widget);
}

void patchWidgetTree(const std::shared_ptr<engine::ui::Widget>& root, int indent, int step) {
    if (!root) return;
    patchWidget(*root);
    const auto layer = layerOf(*root);
    cclog("%s%s -- tag: %d -- touchable: %s  -- z: %d",
          std::string(static_cast<size_t>(std::max(indent, 0)), ' '), std::string(root->typeName()),
          root->getTag(), layer->isTouchEnabled ? "true" : "false", root->getZOrder());

    for (const auto& child : root->childWidgets()) {
        if (child->isTouchEnabled()) {
            const auto responder = layerOf(*child);
            responder->setTouchPriority(std::abs(child->getZOrder()) + 1);
            layer->addToTouchResponders(responder);
        }
        patchWidgetTree(child, indent + step, step);
    }
}

}  // namespace extras::config_editor_ui
