/*
 * Converts pictures between PNG or JPEG files, SDL surfaces and the alpha-multiplied pixels of
 * Bitmap, and measures where those pixels have ink. Decoding checks the signature and the size in
 * the header before a decoder allocates anything, then from copies the surface and multiplies the
 * colours. Saving goes the other way: it divides the colours again for PNG and encodes into memory
 * before it writes the file. Failures on the way in leave their reason in SDL_GetError.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 92;

/// A surface that shares the bitmap's memory.
Surface viewOf(Bitmap& bitmap) {
    // No pixels are copied, so the bitmap must outlive the surface and blitting into the surface
    // writes the bitmap. RGBA32 names the order of the bytes in memory, whatever the machine's
    // byte order.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.data(), bitmap.width(), bitmap.height(), 32,
                                               bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Color multiplied(Color color) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 100. At alpha 255 a channel
    // comes out unchanged.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// Undoes multiplied only roughly, since the lower bits are gone: 200 at alpha 128 was stored as
// 100 and comes back as 199. Alpha 0 has no colour to recover and gives 0, and the cap holds
// channels that are brighter than their alpha.
Color divided(Color color) {
    const auto scale = [&](uint8_t channel) {
        return static_cast<uint8_t>(color.a == 0 ? 0
                                                 : std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// The width and height that the file's header declares; 0 when it declares none.
std::pair<size_t, size_t> declaredSize(std::string_view file) {
    // Reads a big-endian number. Bytes beyond the end count as 0, so a truncated header needs no
    // checks of its own.
    const auto number = [&](size_t at, size_t bytes) {
        size_t value = 0;
        for (size_t end = at + bytes; at < end; ++at)
            value = value << 8 | (at < file.size() ? uint8_t(file[at]) : 0);
        return value;
    };
    // A PNG's first chunk is its header, with the width at byte 16 and the height at byte 20.
    if (file.starts_with("\x89PNG")) return {number(16, 4), number(20, 4)};

    // A JPEG is a chain of segments, which decoders find even behind stray bytes.
    for (size_t at = file.find('\xFF', 2); at < file.size(); at = file.find('\xFF', at)) {
        const size_t marker = number(at + 1, 1);
        // The markers C0 to CF start a frame, except C4, C8 and CC, which have other uses.
        const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker come two bytes of length and one of precision, then the height before
        // the width.
        if (isFrame) return {number(at + 7, 2), number(at + 5, 2)};
        // Markers without a length, stuffed zeros and fill bytes are passed one byte at a time.
        // Otherwise the length, which counts its own two bytes, leads past the segment, so that an
        // embedded thumbnail's frame is not taken for the picture's.
        const bool hasLength = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
        at += hasLength ? 2 + number(at + 2, 2) : 1;
    }
    return {0, 0};
}

size_t declaredLongestSide(std::string_view file) {
    const auto [width, height] = declaredSize(file);
    return std::max(width, height);
}

bool refusesSide(size_t side) {
    // Sets the error itself, so that callers can return at once and SDL_GetError still explains
    // the refusal.
    if (side > kLongestSide) SDL_SetError("it is larger than %d pixels", kLongestSide);
    return side > kLongestSide;
}

// A write-only stream that adds to the string, which must outlive it. It has no close function, so
// savers must be told not to close it.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Color pixel) { return pixel.a == 255; });
}

// Works in three steps: mark the tiles that hold ink, spread each mark to the eight neighbours,
// then return the marked tiles cut to the picture. A picture without ink gives an empty list.
std::vector<Rect> Bitmap::inkedTiles() const {
    // Rounds up, so a width of 33 makes two columns, the second one pixel wide.
    const int columns = (m_width + kInkTile - 1) / kInkTile;
    const int rows = (m_height + kInkTile - 1) / kInkTile;
    std::vector<char> inked(static_cast<size_t>(columns) * rows, 0);
    const auto at = [&](std::vector<char>& tiles, int column, int row) -> char& {
        return tiles[static_cast<size_t>(row) * columns + column];
    };
    for (int y = 0; y < m_height; ++y) {
        const Color* line = &m_pixels[index(0, y)];
        for (int column = 0; column < columns; ++column) {
            char& tile = at(inked, column, y / kInkTile);
            for (int x = column * kInkTile; !tile && x < std::min(m_width, (column + 1) * kInkTile); ++x)
                tile = line[x].a != 0;
        }
    }
    // A second grid takes the spread marks; marking in the first would let them spread on from
    // tile to tile.
    std::vector<char> near(inked.size(), 0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!at(inked, column, row)) continue;
            for (int down = std::max(row - 1, 0); down <= std::min(row + 1, rows - 1); ++down)
                for (int across = std::max(column - 1, 0); across <= std::min(column + 1, columns - 1);
                     ++across)
                    at(near, across, down) = 1;
        }
    }

    // Tiles that meet share whole edges, so their pieces meet without a crack; pieces of other widths would
    // meet partway along an edge, where a pixel can fall between them.
    const auto count = static_cast<size_t>(std::ranges::count(near, 1));
    // Above three quarters the whole picture is returned: of 16 tiles, 13 give one rectangle and
    // 12 give separate tiles.
    if (count * 4 > near.size() * 3)
        return {Rect::of({static_cast<float>(m_width), static_cast<float>(m_height)})};
    std::vector<Rect> tiles;
    tiles.reserve(count);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!at(near, column, row)) continue;
            const Vec2 low(column * kInkTile, row * kInkTile);
            tiles.push_back(Rect::between(low, glm::min(low + Vec2(kInkTile), Vec2(m_width, m_height))));
        }
    }
    return tiles;
}

Bitmap Bitmap::shrunkBy(int factor) const {
    Bitmap shrunk(std::max(m_width / factor, 1), std::max(m_height / factor, 1));
    // A side shorter than the factor is averaged whole into one pixel: 100 by 3 shrunk by 4 gives
    // 25 by 1, each from 4 by 3 pixels.
    const int columns = std::min(factor, m_width);
    const int rows = std::min(factor, m_height);
    const int area = columns * rows;
    for (int row = 0; row < shrunk.height(); ++row) {
        for (int column = 0; column < shrunk.width(); ++column) {
            std::array<int, 4> sum{};
            for (int y = row * rows; y < (row + 1) * rows; ++y) {
                for (int x = column * columns; x < (column + 1) * columns; ++x) {
                    const Color pixel = at(x, y);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const auto mean = [&](int channel) {
                // Half the area is added to round to the nearest value. Because colours are
                // already multiplied by alpha, a plain mean lets transparent pixels add no colour.
                return static_cast<uint8_t>((sum[channel] + area / 2) / area);
            };
            shrunk.at(column, row) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return shrunk;
}

Rect Bitmap::inkBox() const {
    const auto inked = [this](int column, int row) { return at(column, row).a != 0; };
    const auto rowIsInked = [&](int row) {
        for (int column = 0; column < m_width; ++column) {
            if (inked(column, row)) return true;
        }
        return false;
    };
    int top = 0;
    while (top < m_height && !rowIsInked(top)) ++top;
    if (top == m_height) return {};
    // Needs no lower bound, since the row at top is known to have ink. Bottom and right lie one
    // past the last inked pixel.
    int bottom = m_height;
    while (!rowIsInked(bottom - 1)) --bottom;

    // Each row need only be searched as far as the widest so far.
    int left = m_width;
    int right = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = 0; column < left; ++column) {
            if (inked(column, row)) left = column;
        }
        for (int column = m_width - 1; column >= right; --column) {
            if (inked(column, row)) right = column + 1;
        }
    }
    return Rect::between(Vec2(left, top), Vec2(right, bottom));
}

// The fill is given as a plain colour and multiplied here, so callers must not multiply it
// themselves.
Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, multiplied(fill)) {}

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
    // Only these two: a downloaded icon has no business reaching the library's rarer decoders.
    const auto load = file.starts_with("\x89PNG")    ? IMG_LoadPNG_RW
                      : file.starts_with("\xFF\xD8") ? IMG_LoadJPG_RW
                                                     : nullptr;
    if (!load) {
        SDL_SetError("it is neither PNG nor JPEG");
        return std::nullopt;
    }
    // A few bytes can declare a picture that would fill the memory.
    if (refusesSide(declaredLongestSide(file))) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The stream only points at the file's bytes, so they must stay in place until the load is
    // done.
    const Surface surface(load(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface ? from(*surface) : std::nullopt;
}

std::optional<std::pair<int, int>> Bitmap::sizeOfWhole(std::string_view file) {
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once. This is the empty closing chunk of every PNG.
    constexpr std::string_view kPngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    const bool ends = (file.starts_with("\x89PNG") && file.ends_with(kPngEnd)) ||
                      (file.starts_with("\xFF\xD8") && file.ends_with("\xFF\xD9"));
    const auto [width, height] = declaredSize(file);
    // A size of 0 also means that no header was found, so both are turned down here.
    const bool fits = width > 0 && height > 0 && std::max(width, height) <= kLongestSide;
    if (!ends || !fits) return std::nullopt;
    return std::pair(static_cast<int>(width), static_cast<int>(height));
}

std::optional<Bitmap> Bitmap::from(SDL_Surface& surface) {
    // Checks the real size again, since the header may have declared none or a different one.
    if (refusesSide(std::max(surface.w, surface.h))) return std::nullopt;
    Bitmap bitmap(surface.w, surface.h);
    // Makes the blit copy colour and alpha as they are; blending would already weigh the colours
    // by alpha before the loop below does. The setting stays on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, viewOf(bitmap).get(), nullptr) != 0) return std::nullopt;
    for (Color& pixel : bitmap.m_pixels) {
        if (pixel.a != 255) pixel = multiplied(pixel);
    }
    return bitmap;
}

bool Bitmap::save(const std::filesystem::path& file) const {
    const bool isJpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    Bitmap plain = *this;
    // JPEG has no alpha, so its colours stay multiplied and transparent parts come out as if laid
    // over black.
    if (!isJpeg) std::ranges::transform(m_pixels, plain.m_pixels.begin(), divided);

    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    const Surface surface = viewOf(plain);
    // The 0 leaves the stream open, as it lives on the stack and has nothing to close.
    if ((isJpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality)
                : IMG_SavePNG_RW(surface.get(), &stream, 0)) != 0) {
        log("cannot encode {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return writeWholeFile(file, bytes);
}

}  // namespace engine
