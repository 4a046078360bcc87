/*
 * Turns a string into at most two textures when it is set, and afterwards only draws them.
 * setString calls typeset, which opens the font and has a Typesetter lay the text out in pixels;
 * the result, converted back to points, gives the node its size and the box that both textures
 * fill.
 */
#include "engine/nodes/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Director.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// Text is set finer than a point, so that it stays sharp in a large window.
constexpr float kPixelsPerPoint = 2;

/// Some texts come from the network; more than this would fit on no screen.
constexpr size_t kLongestText = 1000;

// TTF_Init counts its calls, so each library needs its own TTF_Quit, and only the last one shuts
// SDL_ttf down.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

/// At most that many bytes of the text, cut between two characters.
std::string_view shortened(std::string_view text, size_t bytes) {
    // This also keeps text[bytes] below within the text. That is the first byte to be dropped; if
    // it continues a character, the cut moves back to where the character starts: "aé" cut to 2
    // bytes becomes "a".
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

int toPixels(float points) {
    return std::min(static_cast<int>(points * kPixelsPerPoint), kLongestSide);
}

std::optional<SetText> typeset(const std::string& text, const TextStyle& style) {
    Director& director = Director::get();
    FileUtils& files = director.files();
    const std::string path = "fonts/" + style.font + ".ttf";
    const auto file = files.find(path);
    // Has to stand before the font: locals are destroyed in reverse order, and the font must be
    // closed before the library quits.
    const FontLibrary library;
    const int pixels = toPixels(style.size);
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        file ? TTF_OpenFont(file->c_str(), pixels) : nullptr, TTF_CloseFont);
    if (!font) {
        files.reportMissing(path, file ? TTF_GetError() : "there is no such file");
        return std::nullopt;
    }

    Typesetter typesetter(*font, pixels, director.fallbackFonts(), files);
    return typesetter.set(shortened(text, kLongestText),
                          {.wrapWidth = style.box ? toPixels(style.box->width) : 0,
                           .room = style.box ? toPixels(style.box->height) : kLongestSide,
                           .alignment = static_cast<float>(style.alignment) / 2});
}

}  // namespace

Label::Label(std::string text, TextStyle style) : m_style(std::move(style)) {
    setAnchorPoint({0.5F, 0.5F});
    setString(std::move(text));
}

void Label::setString(std::string text) {
    m_text = std::move(text);
    const auto set = typeset(m_text, m_style);
    // If the font cannot be opened there is nothing to draw, and the label is as large as its box,
    // or has no size without one.
    m_texture = set ? std::make_shared<Texture>(set->letters) : nullptr;
    m_colours = set && set->colours ? std::make_shared<Texture>(*set->colours) : nullptr;

    const Vec2 extent = m_texture ? m_texture->size().extent() / kPixelsPerPoint : Vec2(0);
    setContentSize(m_style.box.value_or(Size{extent.x, extent.y}));
    // The share of the spare room that goes to the left of and below the text. A 60 by 20 text in
    // a 100 by 50 box, centred at the top, leaves (40, 30), and times (0.5, 1) its corner is at
    // (20, 30).
    const Vec2 share(static_cast<float>(m_style.alignment) / 2,
                     1 - static_cast<float>(m_style.verticalAlignment) / 2);
    const Vec2 corner = glm::round((getContentSize().extent() - extent) * share);
    m_textBox = Rect::between(corner, corner + extent);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_texture) renderer.draw(m_texture, makeQuad(state.transform, m_textBox, state.tint));
    // Takes over only the tint's opacity, so emoji fade with the node but keep their colours.
    if (m_colours) renderer.draw(m_colours, makeQuad(state.transform, m_textBox, Tint(state.tint.a)));
}

}  // namespace engine
