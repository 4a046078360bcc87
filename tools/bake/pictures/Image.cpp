/*
 * Holds a bitmap in a cairo surface and converts it to and from files. Files have straight colours
 * in separate bytes, while cairo wants them multiplied by alpha and packed into 32 bits, so load()
 * multiplies and savePng() divides again. Failures of the libraries surface as exceptions, except
 * inside writePng(), which returns false and leaves the throwing to its caller.
 */
#include "bake/pictures/Image.h"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

/// Far more than any picture needs. A slip in a scale should not take all the memory.
constexpr int longestSide = 8192;

// Goes by the stride, since a row may be padded beyond its last pixel.
std::span<uint32_t> rowOf(cairo_surface_t* surface, int y) {
    unsigned char* start =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return {reinterpret_cast<uint32_t*>(start), size_t(cairo_image_surface_get_width(surface))};
}

guchar* rowOf(GdkPixbuf* pixbuf, int y) {
    return gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
}

/// Rows of straight RGB or RGBA, top first. Nothing here may need unwinding: libpng leaves by longjmp.
bool writePng(const std::filesystem::path& file, Size size, int channels, const png_byte* pixels) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp() returns 0 at first. An error in libpng jumps back here with another value, which
    // leads to the cleanup at the end.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(size.width), png_uint_32(size.height), 8,
                     channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
        png_write_info(png, info);
        for (int y = 0; y < size.height; ++y) {
            png_write_row(png, pixels + size_t(y) * size.width * channels);
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // The last bytes may be written only on closing, so a full disk can show up here.
        return std::fclose(out) == 0;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
}

}  // namespace

void throwIf(GError* error) {
    if (!error) return;
    const std::unique_ptr<GError, ReleaseWith<g_error_free>> owner(error);
    // The exception copies the message before `owner` frees the error.
    throw std::runtime_error(error->message);
}

Image::Image(Size size) : m_size(size) {
    if (std::max(size.width, size.height) > longestSide) {
        throw std::runtime_error(fmt::format("{} x {} pixels are too many", size.width, size.height));
    }
    m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // On failure cairo returns a surface in an error state, not a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
}

Image Image::load(const std::filesystem::path& file) {
    GError* error = nullptr;
    const GObjectPtr<GdkPixbuf> read(gdk_pixbuf_new_from_file(file.c_str(), &error));
    throwIf(error);
    // Gives every picture four bytes a pixel, with an alpha of 255 where the file has none, so the
    // loop below needs no second case.
    const GObjectPtr<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(read.get(), false, 0, 0, 0));

    Image image({gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get())});
    for (int y = 0; y < image.size().height; ++y) {
        const guchar* from = rowOf(rgba.get(), y);
        for (uint32_t& pixel : image.row(y)) {
            // Alpha comes first and is shifted to the top as red, green and blue follow. Adding
            // 127 rounds to the nearest: a channel of 200 at alpha 128 becomes 25727 / 255 = 100.
            pixel = from[3];
            for (int channel = 0; channel < 3; ++channel)
                pixel = pixel << 8 | (from[channel] * from[3] + 127) / 255;
            from += 4;
        }
    }
    return image;
}

void Image::save(const std::filesystem::path& file) const {
    file.extension() == ".jpg" ? saveJpeg(file) : savePng(file);
}

// Of the filters that a PNG row may use, "average" and "Paeth" take the decoder the longest to undo; without
// them the game's largest pictures decode in less than two thirds of the time, and the files stay as small.
void Image::savePng(const std::filesystem::path& file) const {
    // A picture without any transparency is written as RGB, which saves a byte a pixel before
    // compression.
    bool opaque = true;
    for (int y = 0; y < m_size.height && opaque; ++y) {
        opaque = std::ranges::all_of(row(y), [](uint32_t pixel) { return pixel >> 24 == 255; });
    }
    const int channels = opaque ? 3 : 4;
    std::vector<png_byte> pixels(size_t(m_size.width) * m_size.height * channels);
    png_byte* to = pixels.data();
    for (int y = 0; y < m_size.height; ++y) {
        for (const uint32_t pixel : row(y)) {
            const uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // Undoes the multiplication, with rounding: 100 at alpha 128 gives 25564 / 128 =
                // 199. A fully transparent pixel has no colour to recover and would divide by 0.
                const uint32_t channel = pixel >> shift & 255;
                *to++ = png_byte(alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255U));
            }
            if (!opaque) *to++ = png_byte(alpha);
        }
    }
    if (!writePng(file, m_size, channels, pixels.data())) {
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    }
}

void Image::saveJpeg(const std::filesystem::path& file) const {
    const GObjectPtr<GdkPixbuf> rgb(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, m_size.width, m_size.height));
    for (int y = 0; y < m_size.height; ++y) {
        guchar* to = rowOf(rgb.get(), y);
        for (const uint32_t pixel : row(y)) {
            // As the channels are already multiplied by alpha, adding the missing part of white
            // completes the blend: 100 at alpha 128 becomes 100 + 127 = 227. No channel exceeds
            // its alpha, so the sum stays within 255.
            const uint32_t white = 255 - (pixel >> 24);  // A JPEG has no alpha, so paper shows through.
            for (const int shift : {16, 8, 0}) *to++ = guchar((pixel >> shift & 255) + white);
        }
    }
    GError* error = nullptr;
    gdk_pixbuf_save(rgb.get(), file.c_str(), "jpeg", &error, "quality", "92", nullptr);
    throwIf(error);
}

std::span<const uint32_t> Image::row(int y) const {
    return rowOf(surface(), y);
}

std::span<uint32_t> Image::row(int y) {
    cairo_surface_mark_dirty(surface());
    return rowOf(surface(), y);
}

Box Image::bounds(unsigned alpha) const {
    const auto shows = [&](uint32_t pixel) { return pixel >> 24 >= alpha; };
    Box all;
    for (int y = 0; y < m_size.height; ++y) {
        const std::span<const uint32_t> pixels = row(y);
        const auto first = std::ranges::find_if(pixels, shows);
        if (first == pixels.end()) continue;
        // base() points just past the last pixel that shows. If pixels 3 to 7 show, `first` is at
        // 3 and `end` at 8, which makes a width of 5. If no row has such a pixel, the result is an
        // empty box.
        const auto end = std::find_if(pixels.rbegin(), pixels.rend(), shows).base();
        all = all.united({double(first - pixels.begin()), double(y), double(end - first), 1});
    }
    return all;
}

}  // namespace bake
