#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <string_view>
#include <utility>

#include "engine/render/Driver.h"

namespace engine {
namespace {

constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};

constexpr const char* kPlainShader = "void main() { result = texture(picture[0], uv); }";
/// The software driver draws a shader as plain as the one above on a fast path of its own, which gets tints
/// wrong between textures kept blue first. One that may discard stays off it.
constexpr const char* kTintedShader = R"(void main() {
    result = texture(picture[0], uv) * tint;
    if (result.a < 0.0) discard;
})";
constexpr const char* kThresholdShader = R"(void main() {
    result = texture(picture[0], uv) * tint;
    if (result.a <= threshold) discard;
})";

/// The driver's own mipmaps skip texels when a side is odd, which makes fine lines come and go. Four samples
/// reach them all.
constexpr const char* kHalvingShader = R"(void main() {
    vec2 reach = fwidth(uv) / 4.0;
    vec2 across = vec2(reach.x, -reach.y);
    result = (texture(picture[0], uv + reach) + texture(picture[0], uv - reach) +
              texture(picture[0], uv + across) + texture(picture[0], uv - across)) / 4.0;
})";

/// Plain filtering begins to skip texels when a pixel covers more than about this many.
constexpr float kMostTexelsPerPixel = 2.5F;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// For the GL calls that take a box as four integers.
void withBox(void (*call)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const glm::ivec2 low = glm::round(box.low());
    const glm::ivec2 high = glm::round(box.high());
    call(low.x, low.y, high.x - low.x, high.y - low.y);
}

float areaBetween(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

/// Whether a transparent picture drawn this way leaves the target as it was. Colours carry their alpha, so
/// its every channel is 0, and only a target that keeps itself stays the same.
bool keepsTargetUnder(const BlendFunc& blend) {
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSrcAlpha;
}

Rect boundsOf(std::span<const Vertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return Rect::between(low, high);
}

/// The fractions of the way from `from` to `to` where the range from `low` to `high` begins and ends.
std::pair<float, float> fractionsOf(float from, float to, float low, float high) {
    const float a = (low - from) / (to - from);
    const float b = (high - from) / (to - from);
    return {std::max(std::min(a, b), 0.0F), std::min(std::max(a, b), 1.0F)};
}

/// Whether the tint changes any colour by as much as a quarter of a level, darker or brighter.
bool isTinted(const Quad& quad) {
    return std::ranges::any_of(quad, [](const Vertex& corner) {
        return glm::any(glm::greaterThan(glm::abs(corner.tint - 1.0F), Tint(0.25F / 255)));
    });
}

/// Whether the quad can be cut down to a part of its texture: a parallelogram of one tint that shows an
/// upright box of the texture, as sprites are drawn.
bool canBeCut(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const bool upright = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x &&
                         a.uv.x != b.uv.x && a.uv.y != d.uv.y;
    const bool flat = glm::all(glm::lessThan(glm::abs(a.position + c.position - b.position - d.position),
                                             Vec2(1e-3F) * (1.0F + glm::abs(c.position - a.position))));
    return upright && flat && a.tint == b.tint && a.tint == c.tint && a.tint == d.tint;
}

/// The quad, which can be cut, cut down to the part `uv` of its texture; nothing if none of it is there.
/// Pieces of one quad that meet share their corners exactly, so no pixel on the seam is drawn twice.
std::optional<Quad> cutTo(const Quad& quad, const Rect& uv) {
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& d = quad[3];
    const auto [left, right] = fractionsOf(a.uv.x, b.uv.x, uv.x, uv.high().x);
    const auto [bottom, top] = fractionsOf(a.uv.y, d.uv.y, uv.y, uv.high().y);
    if (left >= right || bottom >= top) return std::nullopt;
    const auto corner = [&](float across, float up) {
        return Vertex{a.position + (b.position - a.position) * across + (d.position - a.position) * up,
                      a.uv + Vec2(b.uv.x - a.uv.x, d.uv.y - a.uv.y) * Vec2(across, up), a.tint};
    };
    return Quad{corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
}

}  // namespace

Renderer::Renderer()
    : m_white(std::make_shared<Texture>(Bitmap(1, 1, kWhite))),
      // The software driver crashes as it hands a shader a pixel kept blue first.
      m_underneath(driver::offers("GL_EXT_shader_framebuffer_fetch") && !driver::keepsBlueFirst()
                       ? Underneath::Fetched
                       : Underneath::Copied) {}

void Renderer::drawInto(Texture& texture, Size view, const Drawing& drawing) {
    run({.texture = &texture, .viewport = Rect::of(texture.size()), .view = view}, drawing);
    texture.m_mipmapsAreCurrent = false;
}

void Renderer::drawIntoWindow(const Rect& viewport, Size view, const Drawing& drawing) {
    run({.viewport = viewport, .view = view}, drawing);
}

void Renderer::run(const Pass& pass, const Drawing& drawing) {
    flush();
    // A driver that meets a picture still being drawn finishes all its work before it reads it, which would
    // cut the pass that shows it in two, and a frame's pass draws nearly every pixel. So a pass into another
    // target first waits for the pictures, while it has nothing of its own to finish.
    const bool changesTarget = pass.texture != m_pass.texture;
    if (changesTarget && std::exchange(m_picturesInFlight, false)) glFinish();
    const Pass outer = std::exchange(m_pass, pass);
    drawing();
    flush();
    m_pass = outer;
    m_picturesInFlight = m_picturesInFlight || (changesTarget && pass.texture);
}

void Renderer::clear(Color color) {
    flush();
    bindTarget();
    const Tint tint = toTint(color);
    glClearColor(tint.r, tint.g, tint.b, tint.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Within a clip the rest of the target keeps what it had, so only a whole clear to transparent blanks it.
    if (m_pass.texture && m_pass.marking == Marking::None) {
        Rect& drawn = m_pass.texture->m_drawnPart;
        m_pass.texture->m_inkedTiles.clear();
        if (color != kTransparent) {
            drawn = unionOf(drawn, m_pass.scissor.value_or(m_pass.viewport));
        } else if (!m_pass.scissor) {
            drawn = {};
        }
    }
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Quad& quad, BlendFunc blend) {
    if (intersection(boundsOf(quad), Rect::of(m_pass.view)).isEmpty()) return;
    // What covers the target wholly need not be blended with it, which saves reading the target.
    const bool covers = std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint.a == 1; });
    if (blend == BlendFunc{} && covers && texture->isOpaque()) blend = kReplace;
    // Even a transparent picture marks a stencil.
    if (!keepsTargetUnder(blend) || m_pass.marking != Marking::None) return add(texture, quad, blend);
    // Colours carry their alpha, so a wholly transparent tint draws nothing, as a concealed button.
    const bool isConcealed =
        std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint == Tint(0); });
    if (texture->isBlank() || isConcealed) return;
    if (!canBeCut(quad)) return add(texture, quad, blend);

    const Size size = texture->size();
    const auto part = [&](const Rect& pixels) {
        return Rect::between(pixels.low() / size.extent(), pixels.high() / size.extent());
    };
    // Filtering reaches a little beyond the texels under a pixel, and a shrunk picture covers many at once.
    const float margin = 2 + 2 * std::sqrt(texelsPerPixel(*texture, quad));
    const std::vector<Rect>& inked = texture->inkedTiles();
    if (inked.size() > 1 && margin <= Bitmap::kInkTile) {
        for (const Rect& tile : inked) {
            if (const auto piece = cutTo(quad, part(tile))) add(texture, *piece, blend);
        }
        return;
    }
    const Rect& drawn = texture->drawnPart();
    if (drawn == Rect::of(size)) return add(texture, quad, blend);
    if (const auto piece = cutTo(quad, part(Rect::between(drawn.low() - margin, drawn.high() + margin))))
        add(texture, *piece, blend);
}

void Renderer::add(const std::shared_ptr<Texture>& texture, const Quad& quad, BlendFunc blend) {
    if (texture != m_batchTexture || blend != m_batchBlend || m_batch.size() == QuadBuffer::kCapacity) {
        flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    m_batchNeedsMipmaps = m_batchNeedsMipmaps || needsMipmaps(*texture, quad);
    m_batchIsTinted = m_batchIsTinted || isTinted(quad);
    m_batch.push_back(quad);
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) {
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        draw(texture,
             Quad{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
    }
}

void Renderer::shadeOver(const char* fragmentSource, std::initializer_list<Texture*> pictures,
                         const Quad& quad) {
    if (m_underneath == Underneath::Copied) {
        Texture& copy = copyOfTarget();
        copyTo(copy, boundsOf(quad));
        glActiveTexture(GL_TEXTURE0 + Program::kUnderneathUnit);
        copy.bind(false);
    }
    shade(fragmentSource, pictures, quad, m_underneath);
}

Texture& Renderer::copyOfTarget() {
    const glm::ivec2 size = glm::round(m_pass.viewport.size().extent());
    if (!m_copyOfTarget || m_copyOfTarget->width() < size.x || m_copyOfTarget->height() < size.y) {
        const int width = std::max(size.x, m_copyOfTarget ? m_copyOfTarget->width() : 0);
        const int height = std::max(size.y, m_copyOfTarget ? m_copyOfTarget->height() : 0);
        m_copyOfTarget = std::make_unique<Texture>(width, height);
    }
    return *m_copyOfTarget;
}

void Renderer::shade(const char* fragmentSource, std::initializer_list<Texture*> pictures, const Quad& quad,
                     Underneath underneath) {
    flush();
    GLenum unit = GL_TEXTURE0;
    for (Texture* picture : pictures) {
        glActiveTexture(unit++);
        picture->bind(false);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    submit(fragmentSource, {&quad, 1}, underneath);
}

void Renderer::copyTo(Texture& copy, const Rect& area) {
    flush();
    const Rect pixels = intersection(toPixels(area), m_pass.viewport);
    if (pixels.isEmpty()) return;
    const glm::ivec2 low = glm::floor(pixels.low());
    const glm::ivec2 high = glm::ceil(pixels.high());
    bindTarget();
    copy.bind(false);
    copy.m_mipmapsAreCurrent = false;
    copy.m_drawnPart = unionOf(copy.m_drawnPart, Rect::between(Vec2(low), Vec2(high)));
    copy.m_inkedTiles.clear();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, low.x, low.y, high.x - low.x, high.y - low.y);
}

void Renderer::clipToRect(const Rect& area, const Drawing& content) {
    Pass clipped = m_pass;
    clipped.scissor = intersection(toPixels(area), m_pass.scissor.value_or(m_pass.viewport));
    run(clipped, content);
}

// The stencil buffer counts the clips that each pixel is inside; only pixels inside all of them are drawn.
void Renderer::clipToStencil(const Drawing& stencil, float alphaThreshold, bool isInverted,
                             const Drawing& content) {
    flush();
    const int outside = m_pass.stencilDepth;
    const int inside = outside + 1;
    if (outside == 0) {
        if (m_pass.texture) m_pass.texture->attachStencil();
        bindTarget();
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    const auto threshold = alphaThreshold < 1 ? std::optional(alphaThreshold) : std::nullopt;
    const Drawing everything = [&] { draw(m_white, makeQuad(Transform(1), Rect::of(m_pass.view), Tint(1))); };
    if (isInverted) {
        mark(Marking::In, outside, std::nullopt, everything);
        mark(Marking::Out, inside, threshold, stencil);
    } else {
        mark(Marking::In, outside, threshold, stencil);
    }

    Pass clipped = m_pass;
    clipped.stencilDepth = inside;
    run(clipped, content);
    if (outside > 0) mark(Marking::Out, inside, std::nullopt, everything);
}

void Renderer::mark(Marking marking, int depth, std::optional<float> alphaThreshold, const Drawing& shape) {
    Pass pass = m_pass;
    pass.marking = marking;
    pass.stencilDepth = depth;
    pass.alphaThreshold = alphaThreshold;
    run(pass, shape);
}

Bitmap Renderer::readPixels(Texture& texture) {
    flush();
    ++m_counts.readbacks;
    Bitmap bitmap(texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer());
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return bitmap;
}

void Renderer::finish() {
    flush();
    glFinish();
    m_picturesInFlight = false;
}

unsigned Renderer::boundFramebuffer() const {
    return m_pass.texture ? m_pass.texture->framebuffer() : 0;
}

void Renderer::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer());
    withBox(glViewport, m_pass.viewport);
    enable(GL_SCISSOR_TEST, m_pass.scissor.has_value());
    if (m_pass.scissor) withBox(glScissor, *m_pass.scissor);

    const bool draws = m_pass.marking == Marking::None;
    glColorMask(draws, draws, draws, draws);
    enable(GL_STENCIL_TEST, !draws || m_pass.stencilDepth > 0);
    glStencilFunc(GL_EQUAL, m_pass.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : m_pass.marking == Marking::In ? GL_INCR : GL_DECR);
}

void Renderer::flush() {
    if (m_batch.empty()) return;
    if (m_batchNeedsMipmaps && !m_batchTexture->m_mipmapsAreCurrent) rebuildMipmaps(*m_batchTexture);
    m_batchTexture->bind(m_batchNeedsMipmaps);
    enable(GL_BLEND, m_batchBlend != kReplace);
    glBlendFunc(m_batchBlend.source == BlendFactor::SrcAlpha ? GL_ONE : toGl(m_batchBlend.source),
                toGl(m_batchBlend.destination));
    submit(m_pass.alphaThreshold ? kThresholdShader
           : m_batchIsTinted     ? kTintedShader
                                 : kPlainShader,
           m_batch);

    m_batch.clear();
    m_batchTexture.reset();
    m_batchNeedsMipmaps = false;
    m_batchIsTinted = false;
}

void Renderer::submit(const char* fragmentSource, std::span<const Quad> quads, Underneath underneath) {
    // Textures are drawn into upside down, so that their top row comes first like a loaded image's.
    const float up = m_pass.texture ? -1.0F : 1.0F;
    const Transform projection = placement({-1, -up}, Vec2(2, 2 * up) / m_pass.view.extent());

    bindTarget();
    program(fragmentSource, underneath)
        .use(projection, m_pass.alphaThreshold.value_or(0), m_pass.viewport.size());
    m_buffer.draw(quads);
    if (m_pass.texture && m_pass.marking == Marking::None) {
        Rect& drawn = m_pass.texture->m_drawnPart;
        m_pass.texture->m_inkedTiles.clear();
        const Rect target = m_pass.scissor.value_or(m_pass.viewport);
        for (const Quad& quad : quads) drawn = unionOf(drawn, intersection(toPixels(boundsOf(quad)), target));
    }
    ++m_counts.drawCalls;
}

const Program& Renderer::program(const char* fragmentSource, Underneath underneath) {
    return m_programs.try_emplace({fragmentSource, underneath}, fragmentSource, underneath).first->second;
}

void Renderer::rebuildMipmaps(Texture& texture) {
    for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    glColorMask(true, true, true, true);
    program(kHalvingShader).use(placement({0, 0}, {1, -1}), 0, {});
    const Quad whole = makeQuad(Transform(1), {-1, -1, 2, 2}, Tint(1));
    texture.rebuildMipmaps([&] { m_buffer.draw({&whole, 1}); });
}

float Renderer::texelsPerPixel(const Texture& texture, const Quad& quad) const {
    const float texels = areaBetween(quad[1].uv - quad[0].uv, quad[3].uv - quad[0].uv) *
                         static_cast<float>(texture.width() * texture.height());
    const float points =
        areaBetween(quad[1].position - quad[0].position, quad[3].position - quad[0].position);
    const float pixelsPerPoint = m_pass.viewport.width / m_pass.view.width;
    return points > 0 ? texels / (points * pixelsPerPoint * pixelsPerPoint) : 0;
}

bool Renderer::needsMipmaps(const Texture& texture, const Quad& quad) const {
    return texelsPerPixel(texture, quad) > kMostTexelsPerPixel;
}

Rect Renderer::toPixels(const Rect& area) const {
    const Vec2 scale = m_pass.viewport.size().extent() / m_pass.view.extent();
    return boundsOf(m_pass.texture ? placement({0, m_pass.viewport.height}, {scale.x, -scale.y})
                                   : placement(m_pass.viewport.low(), scale),
                    area);
}

}  // namespace engine
