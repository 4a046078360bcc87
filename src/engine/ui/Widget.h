#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// One element of a screen laid out in the UI editor, placed by its anchor, which is its centre unless the
/// layout says otherwise. The pictures and text that draw it are children of its own, behind all of its child
/// widgets.
class Widget : public Node {
public:
    Widget();

    /// The kind, as a layout file names it.
    virtual std::string_view typeName() const = 0;

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    bool isTouchEnabled() const { return m_isTouchEnabled; }
    void setTouchEnabled(bool enabled) { m_isTouchEnabled = enabled; }

    /// Also stretches its pictures to the new size.
    void setSize(Size size);
    /// Whether a point of the world lies in its box, edges included.
    virtual bool hitTest(Vec2 worldPoint) const;

    /// The widgets among its children, in child order.
    std::vector<std::shared_ptr<Widget>> childWidgets() const;
    /// The first widget below it of this name, depth first.
    std::shared_ptr<Widget> findWidget(std::string_view name) const;

protected:
    /// Adds a picture or text that draws the widget. A part that could not be made is left out.
    void addPart(const std::shared_ptr<Node>& part);
    /// Puts the picture over the whole box.
    void stretch(Sprite& picture) const;
    /// Called when the size changes.
    virtual void fitParts() {}

private:
    std::string m_name;
    bool m_isTouchEnabled = false;
};

}  // namespace engine::ui
