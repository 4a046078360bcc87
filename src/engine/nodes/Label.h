#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

struct TextStyle {
    /// Loaded from "fonts/<font>.ttf".
    std::string font = "Helvetica";
    float size = 24;
    /// Lines wrap at the box's width, and those that do not fit its height are left out. Without a box the
    /// label is as large as its text.
    std::optional<Size> box;
    TextAlignment alignment = TextAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

/// UTF-8 text in the node's colour, placed by its centre. What the font lacks is drawn in the system's
/// fonts, and colour emoji keep their own colours.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& getString() const { return m_text; }
    void setString(std::string text);

private:
    void draw(Renderer& renderer, const DrawState& state) override;

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<Texture> m_texture;
    std::shared_ptr<Texture> m_colours;
    Rect m_textBox;
};

}  // namespace engine
