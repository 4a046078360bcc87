#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Holds other widgets, over a picture stretched to its size if it has one.
class Panel : public Widget {
public:
    /// Without a picture it draws nothing and is as large as its layout says.
    explicit Panel(const std::string& image = {});
    std::string_view typeName() const override { return "Panel"; }

private:
    void fitParts() override;

    std::shared_ptr<Sprite> m_picture;
};

/// A picture, at its own size until it is given another.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& image);
    std::string_view typeName() const override { return "ImageView"; }

private:
    void fitParts() override;

    std::shared_ptr<Sprite> m_picture;
};

/// A picture with a title over its centre, sized like ImageView. It shows its pressed picture, if it has one,
/// while it is pressed. It is touch-enabled from the start.
class Button : public Widget {
public:
    Button(const std::string& image, const std::string& pressedImage, std::string title, float fontSize);
    std::string_view typeName() const override { return "Button"; }

    bool isPressed() const { return m_isPressed; }
    void setPressed(bool pressed);
    const std::string& getTitle() const { return m_title->getString(); }

private:
    void fitParts() override;

    std::shared_ptr<Sprite> m_picture;
    std::shared_ptr<Sprite> m_pressedPicture;
    std::shared_ptr<Label> m_title;
    bool m_isPressed = false;
};

/// A line or a box of text. Without a box it is as large as its text, and grows or shrinks with it.
class Text : public Widget {
public:
    Text(std::string text, float fontSize, std::optional<Size> box = std::nullopt);
    std::string_view typeName() const override { return "Text"; }

    const std::string& getString() const { return m_label->getString(); }
    void setString(std::string text);

private:
    void fitParts() override;

    std::shared_ptr<Label> m_label;
    bool m_hasBox;
};

}  // namespace engine::ui
