/*
 * Builds the concrete widgets from pictures and labels. Each constructor makes its parts, adds
 * them and then calls setSize, which comes back through fitParts to place them, so the parts must
 * exist before the size is set.
 */
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

std::shared_ptr<Sprite> pictureOf(const std::string& image) {
    return image.empty() ? nullptr : Sprite::create(image);
}

Size sizeOf(const std::shared_ptr<Sprite>& picture) {
    return picture ? picture->getSpriteFrame().rect.size() : Size{};
}

}  // namespace

Panel::Panel(const std::string& image) : m_picture(pictureOf(image)) {
    addPart(m_picture);
    setSize(sizeOf(m_picture));
}

void Panel::fitParts() {
    if (m_picture) stretch(*m_picture);
}

ImageView::ImageView(const std::string& image) : m_picture(pictureOf(image)) {
    addPart(m_picture);
    setSize(sizeOf(m_picture));
}

void ImageView::fitParts() {
    if (m_picture) stretch(*m_picture);
}

Button::Button(const std::string& image, const std::string& pressedImage, std::string title, float fontSize)
    : m_picture(pictureOf(image)),
      m_pressedPicture(pictureOf(pressedImage)),
      m_title(std::make_shared<Label>(std::move(title), TextStyle{.size = fontSize})) {
    addPart(m_picture);
    addPart(m_pressedPicture);
    addPart(m_title);
    setTouchEnabled(true);
    // Hides the pressed picture, which would otherwise show together with the normal one.
    setPressed(false);
    setSize(sizeOf(m_picture));
}

void Button::setPressed(bool pressed) {
    m_isPressed = pressed;
    // Without a pressed picture the normal one stays visible, while m_isPressed still changes.
    if (!m_pressedPicture) return;
    m_pressedPicture->setVisible(pressed);
    if (m_picture) m_picture->setVisible(!pressed);
}

void Button::fitParts() {
    // The hidden picture is fitted too, so it has the right size when setPressed swaps them.
    for (const auto& picture : {m_picture, m_pressedPicture}) {
        if (picture) stretch(*picture);
    }
    m_title->setPosition(getContentSize().centre());
}

Text::Text(std::string text, float fontSize, std::optional<Size> box)
    : m_label(std::make_shared<Label>(std::move(text), TextStyle{.size = fontSize, .box = box})),
      m_hasBox(box.has_value()) {
    addPart(m_label);
    setSize(m_label->getContentSize());
}

void Text::setString(std::string text) {
    m_label->setString(std::move(text));
    // With a box the size stays fixed; without one, a size set by hand lasts only until the next
    // text.
    if (!m_hasBox) setSize(m_label->getContentSize());
}

void Text::fitParts() {
    m_label->setPosition(getContentSize().centre());
}

}  // namespace engine::ui
