#include "engine/nodes/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Director.h"

namespace engine {
namespace {

/// Text is set finer than a point, so that it stays sharp in a large window.
constexpr float kPixelsPerPoint = 2;

/// Some texts come from the network; more than this would fit on no screen.
constexpr size_t kLongestText = 1000;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

int toPixels(float points) {
    return std::min(static_cast<int>(points * kPixelsPerPoint), kLongestSide);
}

int toSdl(TextAlignment alignment) {
    if (alignment == TextAlignment::Centre) return TTF_WRAPPED_ALIGN_CENTER;
    return alignment == TextAlignment::Left ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_RIGHT;
}

std::optional<Bitmap> typeset(const std::string& text, const TextStyle& style) {
    FileUtils& files = Director::get().files();
    const std::string path = "fonts/" + style.font + ".ttf";
    const auto file = files.find(path);
    const FontLibrary library;
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        file ? TTF_OpenFont(file->c_str(), toPixels(style.size)) : nullptr, TTF_CloseFont);
    if (!font) {
        files.reportMissing(path, file ? TTF_GetError() : "there is no such file");
        return std::nullopt;
    }

    TTF_SetFontWrappedAlign(font.get(), toSdl(style.alignment));
    const auto wrapWidth = static_cast<Uint32>(style.box ? toPixels(style.box->width) : 0);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended_Wrapped(font.get(), text.substr(0, kLongestText).c_str(), {255, 255, 255, 255},
                                       wrapWidth),
        SDL_FreeSurface);
    if (!surface) return std::nullopt;

    const int room = style.box ? toPixels(style.box->height) : kLongestSide;
    const int line = TTF_FontLineSkip(font.get());
    if (surface->h > room) surface->h = std::min(surface->h, std::max(room / line, 1) * line);
    surface->w = std::min(surface->w, kLongestSide);
    return Bitmap::from(*surface);
}

}  // namespace

Label::Label(std::string text, TextStyle style) : m_style(std::move(style)) {
    setAnchorPoint({0.5F, 0.5F});
    setString(std::move(text));
}

void Label::setString(std::string text) {
    m_text = std::move(text);
    const auto bitmap = typeset(m_text, m_style);
    m_texture = bitmap ? std::make_shared<Texture>(*bitmap) : nullptr;

    const Vec2 extent = m_texture ? m_texture->size().extent() / kPixelsPerPoint : Vec2(0);
    setContentSize(m_style.box.value_or(Size{extent.x, extent.y}));
    const Vec2 share(static_cast<float>(m_style.alignment) / 2,
                     1 - static_cast<float>(m_style.verticalAlignment) / 2);
    const Vec2 corner = glm::round((getContentSize().extent() - extent) * share);
    m_textBox = Rect::between(corner, corner + extent);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_texture) renderer.draw(m_texture, makeQuad(state.transform, m_textBox, state.tint));
}

}  // namespace engine
