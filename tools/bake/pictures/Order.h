#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Composer.h"

namespace bake {

/// One file to paint.
struct Picture {
    std::string path;
    std::optional<std::string> shadowPath;
    Figure figure;
    /// The part of the canvas that it shows. Without one, all that it draws is fitted to the order's size.
    std::optional<Box> frame;
};

/// What a `picture`, `list`, `background` or `proof` entry asks for.
struct Order {
    enum class Kind { Picture, List, Background, Proof };

    Line head;
    Kind kind = Kind::Picture;
    std::vector<Picture> pictures;
    /// The figures whose common bounds become the frame of every picture, once they are measured.
    std::vector<Figure> framedBy;

    std::optional<Size> size;
    double margin = 0;
    double scale = 1;
    std::optional<std::string> key;
    std::optional<Point> at;
    bool mayBeBlank = false;
    /// Whether its pictures are numbered.
    bool isSeries = false;

    /// The path, pattern or name as written.
    const std::string& target() const { return head.words[1]; }
    Size pixelsOf(const Picture& picture) const;
};

Order readOrder(const Entry& entry, Composer& composer);

}  // namespace bake
