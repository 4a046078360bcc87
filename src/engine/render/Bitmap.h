#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// The longest side that a picture may have. Every GLES 3 device can hold a texture of this size.
inline constexpr int kLongestSide = 2048;

/// Pixels in memory, top row first. Colours are multiplied by their alpha, here as in every texture: that is
/// what keeps dark fringes away when pictures are scaled or drawn into one another.
class Bitmap {
public:
    Bitmap(int width, int height, Color fill = kTransparent);

    /// From the bytes of a PNG or JPEG file. SDL_GetError tells why not.
    static std::optional<Bitmap> decode(std::string_view file);
    static std::optional<Bitmap> from(SDL_Surface& surface);
    /// The width and height of a PNG or JPEG file that is whole to look at, as its header declares them, if
    /// they are allowed. It may still not decode.
    static std::optional<std::pair<int, int>> sizeOfWhole(std::string_view file);

    /// As JPEG when the name ends in .jpg or .jpeg, otherwise as PNG with alpha.
    bool save(const std::filesystem::path& file) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color& at(int column, int row) { return m_pixels[index(column, row)]; }
    Color at(int column, int row) const { return m_pixels[index(column, row)]; }
    const std::vector<Color>& pixels() const { return m_pixels; }
    Color* data() { return m_pixels.data(); }
    /// The box around every pixel that is not wholly transparent, in pixels from the top-left corner.
    Rect inkBox() const;
    /// No pixel lets anything through.
    bool isOpaque() const;
    /// Each pixel the average of a square of `factor` by `factor` of this one's; a column or row left over at
    /// the right or the bottom is dropped.
    Bitmap shrunkBy(int factor) const;
    /// The side of the tiles of inkedTiles, in pixels.
    static constexpr int kInkTile = 32;
    /// The tiles of the picture that have ink within a tile's reach, in pixels from the top-left corner, or
    /// the whole picture where they would be most of it. Drawing only them looks the same, as long as
    /// filtering reaches no further than a tile.
    std::vector<Rect> inkedTiles() const;

private:
    size_t index(int column, int row) const { return static_cast<size_t>(row) * m_width + column; }

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

}  // namespace engine
