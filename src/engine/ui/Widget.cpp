/*
 * Gives widgets their box, touch test and name search, and keeps drawing parts apart from child
 * widgets. A size change goes through setSize to the subclass's fitParts, which may call stretch
 * for its pictures.
 */
#include "engine/ui/Widget.h"

#include <limits>

#include "engine/nodes/Sprite.h"

namespace engine::ui {
namespace {

/// Below any z order that a layout gives a child widget.
constexpr int kPartsZOrder = std::numeric_limits<int>::min();

}  // namespace

Widget::Widget() {
    setAnchorPoint({0.5F, 0.5F});
}

void Widget::setSize(Size size) {
    // The size is stored first because fitParts reads it back.
    setContentSize(size);
    fitParts();
}

// Visibility and the touch flag are not looked at here.
bool Widget::hitTest(Vec2 worldPoint) const {
    return Rect::of(getContentSize()).contains(convertToNodeSpace(worldPoint));
}

std::vector<std::shared_ptr<Widget>> Widget::childWidgets() const {
    std::vector<std::shared_ptr<Widget>> widgets;
    for (const auto& child : getChildren()) {
        if (auto widget = std::dynamic_pointer_cast<Widget>(child)) widgets.push_back(std::move(widget));
    }
    return widgets;
}

std::shared_ptr<Widget> Widget::findWidget(std::string_view name) const {
    for (const auto& child : childWidgets()) {
        if (child->getName() == name) return child;
        if (auto below = child->findWidget(name)) return below;
    }
    return nullptr;
}

void Widget::addPart(const std::shared_ptr<Node>& part) {
    addChild(part, kPartsZOrder);
}

void Widget::stretch(Sprite& picture) const {
    const Size own = getContentSize();
    const Size drawn = picture.getSpriteFrame().rect.size();
    picture.setPosition(own.centre());
    // A 100 by 100 picture in a 200 by 50 box gets scales 2 and 0.5; an empty frame is skipped to
    // avoid dividing by zero.
    if (drawn.width > 0 && drawn.height > 0) {
        picture.setScale({own.width / drawn.width, own.height / drawn.height});
    }
}

}  // namespace engine::ui
