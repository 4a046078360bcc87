#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "bake/pictures/Geometry.h"

namespace bake {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;
using Pen = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;

/// Throws the message of `error`, if there is one, and frees it.
void throwIf(GError* error);

/// A bitmap of premultiplied 0xAARRGGBB pixels, transparent at first.
class Image {
public:
    explicit Image(Size size);
    static Image load(const std::filesystem::path& file);

    /// Writes a JPEG if the name ends in .jpg, and a PNG otherwise.
    void save(const std::filesystem::path& file) const;

    Size size() const { return m_size; }
    cairo_surface_t* surface() const { return m_surface.get(); }
    Pen pen() { return Pen(cairo_create(surface())); }
    std::span<const uint32_t> row(int y) const;
    /// For filling an image that has not been drawn on.
    std::span<uint32_t> row(int y);

    /// The box around all pixels whose alpha is at least `alpha`.
    Box bounds(unsigned alpha) const;

private:
    void saveJpeg(const std::filesystem::path& file) const;
    void savePng(const std::filesystem::path& file) const;

    Size m_size;
    std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>> m_surface;
};

}  // namespace bake
