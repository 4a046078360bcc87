#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgb565 };

/// A picture decoded away from the graphics device: its pixels and their ink box, or why there are none.
struct Decoded {
    std::optional<Bitmap> bitmap;
    /// Its pixels are already in the order that the device keeps them (see driver::keepsBlueFirst).
    bool isInDeviceOrder = false;
    Rect ink;
    std::vector<Rect> inkedTiles;
    bool isOpaque = false;
    std::string error;
};

/// The decoding of one picture, which a worker or the first thread to want the picture carries out, whichever
/// comes to it first.
class DecodingJob {
public:
    explicit DecodingJob(std::function<Decoded()> decode) : m_task(std::move(decode)) {}

    /// Decodes here, unless another thread has begun.
    void run() {
        if (!m_begun.exchange(true)) m_task();
    }
    std::future<Decoded> result() { return m_task.get_future(); }

private:
    std::atomic<bool> m_begun = false;
    std::packaged_task<Decoded()> m_task;
};

/// A picture on the graphics device, top row first. Any texture can also be drawn into (Renderer::drawInto).
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, std::string path = {});
    /// Its pixels are undefined until it is cleared.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8888);
    /// A picture whose pixels are still being decoded; they are waited for, or decoded here if no worker has
    /// begun, when it is first drawn or asked what it holds. One that does not decode after all stays
    /// transparent, and `failed` hears why.
    Texture(int width, int height, const std::shared_ptr<DecodingJob>& job, std::string path,
            std::function<void(const std::string&)> failed);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// The asset it was loaded from, if any.
    const std::string& path() const { return m_path; }
    /// The part that may hold other than transparent pixels, in pixels from the top-left corner: a picture's
    /// ink; a canvas's all, unless it was cleared to transparent, and then what has been drawn into it since.
    /// Drawing the rest can be left out, and all of a layer that waits to be painted in.
    const Rect& drawnPart() const {
        settle();
        return m_drawnPart;
    }
    bool isBlank() const { return drawnPart().isEmpty(); }
    /// A picture's tiles that have ink near them (see Bitmap::inkedTiles); none for a canvas.
    const std::vector<Rect>& inkedTiles() const {
        settle();
        return m_inkedTiles;
    }
    /// A picture that covers what lies under it wherever it is drawn.
    bool isOpaque() const {
        settle();
        return m_isOpaque;
    }
    /// Takes in pixels that have been decoded meanwhile, without waiting for them. False while they are still
    /// to come.
    bool takeDecoded();

    /// What the pixels of all living textures take.
    static size_t liveBytes() { return s_liveBytes; }

private:
    friend class Renderer;

    struct Pending {
        std::shared_ptr<DecodingJob> job;
        std::future<Decoded> pixels;
        std::function<void(const std::string&)> failed;
    };

    void allocate(const Color* pixels);
    /// Gives the level its pixels, or room for them when there are none.
    void specifyLevel(int level, const Color* pixels) const;
    size_t bytes() const;
    /// Takes in the decoded pixels, if they are still to come.
    void settle() const;

    void bind(bool withMipmaps);

    // Most textures are never shrunk, drawn into or clipped in, so each of these is made on first need.
    /// Calls `drawHalved` for each level, with that level as the target and the one before it as the picture.
    void rebuildMipmaps(const std::function<void()>& drawHalved);
    unsigned framebuffer();
    void attachStencil();

    static inline size_t s_liveBytes = 0;

    int m_width;
    int m_height;
    PixelFormat m_format = PixelFormat::Rgba8888;
    std::string m_path;
    unsigned m_name = 0;
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
    bool m_hasMipmaps = false;
    bool m_mipmapsAreCurrent = false;
    bool m_samplesMipmaps = false;
    // A picture learns what it holds once its pixels arrive, which may be when it is first asked.
    mutable Rect m_drawnPart = Rect::of(size());
    mutable std::vector<Rect> m_inkedTiles;
    mutable bool m_isOpaque = false;
    mutable std::unique_ptr<Pending> m_pending;
};

}  // namespace engine
