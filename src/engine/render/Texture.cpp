/*
 * Owns a GL texture and, made on demand, its framebuffer, stencil and mipmaps. A texture built
 * from a decoding job begins as storage without contents, and settle() fills it once
 * takeDecoded(), bind() or framebuffer() asks for it. Uploads go through one choice of channel
 * order, so pixels and format agree.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
// The extensions after the core, which they build on.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/render/Driver.h"

namespace engine {
namespace {

GLenum colourOrder() {
    return driver::keepsBlueFirst() ? GL_BGRA_EXT : GL_RGBA;
}

/// The pixels in the order that the device keeps them, swapped into `swapped` if need be.
const Color* inDeviceOrder(const Color* pixels, size_t count, std::vector<Color>& swapped) {
    // Null stays null, which GL takes as storage without contents. The result may point into
    // `swapped`, which must therefore outlive the upload.
    if (!pixels || !driver::keepsBlueFirst()) return pixels;
    swapped.resize(count);
    std::transform(pixels, pixels + count, swapped.begin(), [](Color pixel) {
        return Color{pixel.b, pixel.g, pixel.r, pixel.a};
    });
    return swapped.data();
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, std::string path)
    : m_width(bitmap.width()),
      m_height(bitmap.height()),
      m_path(std::move(path)),
      m_drawnPart(bitmap.inkBox()),
      m_inkedTiles(bitmap.inkedTiles()),
      m_isOpaque(bitmap.isOpaque()) {
    allocate(bitmap.pixels().data());
}

// A side of 0 or less becomes 1.
Texture::Texture(int width, int height, PixelFormat format)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_format(format) {
    allocate(nullptr);
}

Texture::Texture(int width, int height, const std::shared_ptr<DecodingJob>& job, std::string path,
                 std::function<void(const std::string&)> failed)
    : m_width(width),
      m_height(height),
      m_path(std::move(path)),
      m_pending(std::make_unique<Pending>(Pending{job, job->result(), std::move(failed)})) {
    allocate(nullptr);
}

// Looks with a wait of zero, so it does not block on decoding. True also when nothing was pending.
bool Texture::takeDecoded() {
    if (m_pending && m_pending->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    settle();
    return true;
}

void Texture::settle() const {
    if (!m_pending) return;
    // Taken out first, so that a nested call, perhaps from `failed`, returns at once instead of
    // settling twice.
    const std::unique_ptr<Pending> pending = std::move(m_pending);
    pending->job->run();
    Decoded decoded = pending->pixels.get();
    const Bitmap* bitmap = decoded.bitmap ? &*decoded.bitmap : nullptr;
    // The storage was allocated at the size given to the constructor, and GL rejects an upload
    // that reaches beyond it, so a mismatch counts as a failure.
    if (bitmap && (bitmap->width() != m_width || bitmap->height() != m_height)) {
        bitmap = nullptr;
        decoded.error = "its pixels differ in size from its header";
    }
    // After a failure a fresh bitmap of full size replaces the undefined contents of the storage.
    // Otherwise this is only a 1 by 1 filler for the reference below.
    const Bitmap nothing = bitmap ? Bitmap(1, 1) : Bitmap(m_width, m_height);
    const Bitmap& pixels = bitmap ? *bitmap : nothing;
    std::vector<Color> swapped;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width(), pixels.height(), colourOrder(), GL_UNSIGNED_BYTE,
                    bitmap && decoded.isInDeviceOrder
                        ? pixels.pixels().data()
                        : inDeviceOrder(pixels.pixels().data(), pixels.pixels().size(), swapped));
    m_drawnPart = bitmap ? decoded.ink : Rect{};
    m_isOpaque = bitmap && decoded.isOpaque;
    if (bitmap) m_inkedTiles = std::move(decoded.inkedTiles);
    // Last, so the callback meets a texture that is already consistent.
    if (!bitmap && pending->failed) pending->failed(decoded.error);
}

// GL ignores the name 0, so a framebuffer or stencil that was never made needs no check.
Texture::~Texture() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    glDeleteTextures(1, &m_name);
    s_liveBytes -= bytes();
}

void Texture::allocate(const Color* pixels) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    specifyLevel(0, pixels);
    // GL's default filter expects mipmaps, without which the texture would be incomplete and not
    // sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    s_liveBytes += bytes();
}

// Sides halve rounding down, but stay at least 1: a 5 by 2 texture has levels of 2 by 1 and 1 by
// 1.
void Texture::specifyLevel(int level, const Color* pixels) const {
    const int width = std::max(m_width >> level, 1);
    const int height = std::max(m_height >> level, 1);
    if (m_format == PixelFormat::Rgb565) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB565, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     nullptr);
    } else {
        std::vector<Color> swapped;
        const GLenum order = colourOrder();
        // The BGRA extension wants the same unsized name as internal format and as format, while
        // RGBA can have a sized one.
        glTexImage2D(GL_TEXTURE_2D, level, order == GL_RGBA ? GL_RGBA8 : order, width, height, 0, order,
                     GL_UNSIGNED_BYTE, inDeviceOrder(pixels, static_cast<size_t>(width) * height, swapped));
    }
}

// Counts level 0 alone, without mipmaps or stencil: 100 by 50 is 10000 bytes as Rgb565, otherwise
// 20000. Allocation and destructor must get the same answer, so size and format may not change
// between them.
size_t Texture::bytes() const {
    return static_cast<size_t>(m_width) * m_height * (m_format == PixelFormat::Rgb565 ? 2 : 4);
}

void Texture::bind(bool withMipmaps) {
    settle();
    glBindTexture(GL_TEXTURE_2D, m_name);
    // The filter belongs to the texture object and outlasts the binding, so it is set only when it
    // changes.
    if (withMipmaps != m_samplesMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        withMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        m_samplesMipmaps = withMipmaps;
    }
}

void Texture::rebuildMipmaps(const std::function<void()>& drawHalved) {
    bind(false);  // which also settles it
    // Room for the levels, left empty since the halving fills them. The driver's own mipmaps would be
    // computed only to be drawn over, and a software driver builds a program for that on the first of
    // each kind of texture, which held up a frame by a tenth of a second.
    if (!std::exchange(m_hasMipmaps, true)) {
        for (int level = 1; std::max(m_width, m_height) >> level > 0; ++level) specifyLevel(level, nullptr);
    }

    GLuint levelFramebuffer = 0;
    glGenFramebuffers(1, &levelFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, levelFramebuffer);
    for (int level = 1; std::max(m_width, m_height) >> level > 0; ++level) {
        // Sampling starts at the level above, already finished, while the draw writes this one.
        // Without this the halving would read level 0 each time.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_name, level);
        glViewport(0, 0, std::max(m_width >> level, 1), std::max(m_height >> level, 1));
        drawHalved();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Deleting the bound framebuffer leaves the window's bound, so the target must be bound again
    // before the next draw, as Renderer::submit() does.
    glDeleteFramebuffers(1, &levelFramebuffer);
    m_mipmapsAreCurrent = true;
}

unsigned Texture::framebuffer() {
    // Decoded pixels must land before anything is drawn into the texture, or they would later
    // overwrite it.
    settle();
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_name, 0);
    }
    return m_framebuffer;
}

void Texture::attachStencil() {
    if (m_stencil != 0) return;
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    // Bound explicitly, because framebuffer() binds only when it creates one.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

}  // namespace engine
