#include "host/paint/Scribble.h"

#include "engine/Director.h"

namespace host {
using namespace engine;
namespace {

// Tools stamp twice at one point, and neither pair may leave a ring on what is already painted. So the brush
// fades over the outer half of a dot's soft rim. An eraser that clears fades over the inner half, where the
// brush that follows it paints at full strength; a gentle one, which follows the brush, shares the brush's
// own rim.

/// tint.r is the strength of this stamp, tint.g the limit of the stroke.
constexpr const char* kBrushShader = R"(void main() {
    vec4 before = under();
    vec4 source = texture(picture[1], gl_FragCoord.xy / targetSize);
    vec4 goal = tint.g < 1.0 ? mix(texelFetch(picture[2], ivec2(gl_FragCoord.xy), 0), source, tint.g) : source;
    float cover = min(2.0 * texture(picture[0], uv).a, 1.0);
    result = mix(before, goal, cover * tint.r);
})";

/// tint.r is the share to keep. Rounding down lets a gentle eraser reach nothing at all.
constexpr const char* kEraserShader = R"(void main() {
    float rim = 2.0 * texture(picture[0], uv).a;
    float cover = mix(max(rim - 1.0, 0.0), min(rim, 1.0), tint.r);
    vec4 kept = under() * mix(1.0, tint.r, cover);
    result = floor(kept * 255.0 + 0.01) / 255.0;
})";

std::shared_ptr<Texture> textureLike(const Texture& other) {
    return std::make_shared<Texture>(other.width(), other.height());
}

}  // namespace

void Scribble::setBrushType(ScribbleBrushType type, bool blending) {
    m_type = type;
    m_blending = blending;
}

void Scribble::saveCanvasTexture(RenderTexture& canvas) {
    Texture& texture = *canvas.getTexture();
    const TexturePtr& saved = m_strokeStarts[canvas.getTexture()] = textureLike(texture);
    Renderer& renderer = Director::get().renderer();
    renderer.drawInto(texture, [&] { renderer.copyTo(*saved, Rect::of(texture.size())); });
}

void Scribble::paint(const Sprite& source, RenderTexture& canvas, Vec2 worldPoint) {
    Texture& texture = *canvas.getTexture();
    const Vec2 centre = canvas.convertToNodeSpace(worldPoint);
    const Vec2 reach = m_brush->getBoundingBox().size().centre();
    const Rect area = Rect::between(centre - reach, centre + reach);
    if (intersection(area, Rect::of(texture.size())).isEmpty()) return;

    const bool erases = m_type == eScribbleBrushTypeEaser;
    const auto strokeStart = m_strokeStarts.find(canvas.getTexture());
    const bool blends = !erases && m_blending && strokeStart != m_strokeStarts.end();
    const float opacity = static_cast<float>(m_brush->getOpacity()) / 255;
    const Tint settings = blends ? Tint(1, opacity, 0, 0) : Tint(opacity, 1, 0, 0);
    Texture* picture = source.getTexture().get();

    Renderer& renderer = Director::get().renderer();
    renderer.drawInto(texture, [&] {
        renderer.shadeOver(
            erases ? kEraserShader : kBrushShader,
            {m_brush->getTexture().get(), picture, blends ? strokeStart->second.get() : picture},
            makeQuad(Transform(1), area, settings));
    });
}

}  // namespace host
