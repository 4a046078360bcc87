/*
 * Turns one manifest entry into an Order: options stand between the path and the colon, the
 * composition after it or in the indented lines. readOrder first takes the options that reading
 * the figures depends on, then makes pictures of the figures, by cutting one figure to several
 * sizes for a background or by naming one picture for each figure otherwise. Size and frame come
 * after that, since readFrame walks the finished pictures. A frame that depends on what is drawn
 * is not settled here; its figures are left in framedBy to be measured.
 */
#include "bake/pictures/Order.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Kind = Order::Kind;

// Used when a background gives no sizes, so its path then needs braces with three names.
constexpr std::string_view deviceSizes = "640x960,640x1136,768x1024";

Kind kindOf(const Line& head) {
    static const std::map<std::string, Kind> kinds = {{"picture", Kind::Picture},
                                                      {"list", Kind::List},
                                                      {"background", Kind::Background},
                                                      {"proof", Kind::Proof}};
    const auto kind = kinds.find(head.words[0]);
    if (kind == kinds.end()) throw BakeError(head.where, "this is no kind of entry");
    return kind->second;
}

// `coin/%d.png` with 3 gives `coin/3.png`. A second % anywhere in the pattern is refused, even if
// it is not part of a %d.
std::string numbered(const Where& where, std::string pattern, size_t number) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos || std::ranges::count(pattern, '%') != 1) {
        throw BakeError(where, fmt::format("'{}' needs one %d for the number", pattern));
    }
    return pattern.replace(at, 2, std::to_string(number));
}

Figures readFigures(const Order& order, const Entry& entry, Composer& composer) {
    const auto& [where, indented, words] = entry.head;
    const auto colon = std::ranges::find(words, ":");
    if (colon != words.end() && !entry.body.empty()) {
        throw BakeError(where, "indented lines cannot follow a composition; \\ continues a line");
    }
    // One empty figure stands in when there is no composition, so that an entry marked `blank`
    // still yields a picture.
    Figures figures{.items = {Figure{}}};
    if (colon != words.end()) {
        figures = composer.compose(where, {colon + 1, words.end()});
    } else if (!entry.body.empty()) {
        figures = composer.composeSeries(where, entry.body);
    } else if (!order.mayBeBlank) {
        throw BakeError(where, "expected ' : ' and a composition");
    }
    if (order.kind == Kind::List && !figures.isSeries) {
        throw BakeError(where, "a list needs a set, braces or indented items");
    }
    if (order.kind != Kind::List && order.kind != Kind::Proof && figures.isSeries) {
        throw BakeError(where, "only a list or a proof can have several items");
    }
    return figures;
}

// Cuts the same figure once for each size, pairing the first path with the first size and so on.
// The frame is set at once, so a background needs no measuring.
void cutBackground(Order& order, const Figure& figure, Options& options) {
    const Where& where = order.head.where;
    const std::vector<Words> paths = expandBraces(where, {order.target()});
    const Words sizes = split(options.take("sizes").value_or(std::string(deviceSizes)), ',');
    if (paths.size() != sizes.size()) {
        throw BakeError(where, fmt::format("the path needs braces with {} names, one a size", sizes.size()));
    }
    const std::string anchor = options.take("anchor").value_or("bottom");
    if (anchor != "bottom" && anchor != "centre") throw BakeError(where, "the anchor is bottom or centre");

    const Box canvas = figure.canvas();
    for (size_t n = 0; n < paths.size(); ++n) {
        Box cut = Box::of(toSize(where, sizes[n]));
        const Point spare{canvas.width - cut.width, canvas.height - cut.height};
        if (spare.x < 0 || spare.y < 0) {
            throw BakeError(where, fmt::format("{} cannot be cut from a canvas of {}x{}", sizes[n],
                                               canvas.width, canvas.height));
        }
        // A canvas of 800x1200 cut to 640x960 has 160 by 240 to spare. The cut moves in by 80 from
        // the left, and down by 240 for the bottom anchor or 120 for the centre. Rounding down
        // keeps it on whole points if the canvas starts on them.
        cut.x = canvas.x + std::floor(spare.x / 2);
        cut.y = canvas.y + (anchor == "centre" ? std::floor(spare.y / 2) : spare.y);
        order.pictures.push_back({.path = paths[n].front(), .figure = figure, .frame = cut});
    }
}

void namePictures(Order& order, Figures figures, Options& options) {
    order.isSeries = figures.isSeries;
    const bool isProof = order.kind == Kind::Proof;
    // A proof is written without an ending: `bench` becomes `bench.png`, or `bench/1.png`,
    // `bench/2.png` and so on if it is a series.
    const std::string pattern = order.target() + (!isProof ? "" : figures.isSeries ? "/%d.png" : ".png");
    const std::optional<std::string> shadow = options.take("shadow");
    for (Figure& figure : figures.items) {
        // The number is fixed before the picture is added, so a series counts from 1. The shadow
        // goes through the same function, so in a series its path needs a %d too.
        const auto pathFrom = [&, number = order.pictures.size() + 1](const std::string& path) {
            return figures.isSeries ? numbered(order.head.where, path, number) : path;
        };
        Picture picture{.path = pathFrom(pattern), .figure = std::move(figure)};
        if (shadow) picture.shadowPath = pathFrom(*shadow);
        order.pictures.push_back(std::move(picture));
    }
}

void readSize(Order& order, Options& options) {
    const Where& where = order.head.where;
    if (const auto size = options.take("size")) order.size = toSize(where, *size);
    if (const auto scale = options.take("scale")) order.scale = toPositive(where, *scale);
    if (const auto margin = options.take("margin")) {
        order.margin = toNumber(where, *margin);
        if (!order.size) throw BakeError(where, "a margin needs a size");
        // The margin comes off each side: a size of 100x80 with a margin of 30 leaves 40x20.
        if (Box::of(*order.size).grown(-order.margin).isEmpty()) {
            throw BakeError(where, "the margin leaves no room");
        }
    }
}

// A frame of `@name` takes the measured bounds of the named figures. `canvas` or a box is settled
// here for each picture. With neither a frame nor a size, the order's own figures are queued, so
// that the items of a series share one frame and keep their places relative to each other. With a
// size alone the frame stays unset, and each picture is fitted when it is painted.
void readFrame(Order& order, Options& options, Composer& composer) {
    const Where& where = order.head.where;
    const std::optional<std::string> frame = options.take("frame");
    if (frame && frame->starts_with('@')) {
        order.framedBy = composer.named(where, frame->substr(1)).items;
        return;
    }
    for (Picture& picture : order.pictures) {
        if (frame) {
            picture.frame = (frame == "canvas" ? picture.figure.canvas() : toBox(where, *frame)).roundedOut();
        } else if (!order.size) {
            order.framedBy.push_back(picture.figure);
        }
    }
}

}  // namespace

// Without a size the picture must have its frame by now, so an order with figures in framedBy has
// to be measured first.
Size Order::pixelsOf(const Picture& picture) const {
    return (size ? Box::of(*size) : *picture.frame).pixels(scale);
}

Order readOrder(const Entry& entry, Composer& composer) {
    const auto& [where, indented, words] = entry.head;
    Order order{.head = entry.head, .kind = kindOf(entry.head)};
    const auto colon = std::ranges::find(words, ":");
    // The path is the second word, so a colon before the third place means that it is missing.
    // Without a colon, `colon` is the end, and all the remaining words are options.
    if (colon - words.begin() < 2) throw BakeError(where, "the path is missing");

    Options options(where, {words.begin() + 2, colon});
    // Must be taken before readFigures, which lets the composition be absent only if this is set.
    order.mayBeBlank = options.takeFlag("blank");
    if (order.kind != Kind::Proof) order.key = options.take("key");
    if (const auto at = options.take("at")) order.at = toPoint(where, *at);

    Figures figures = readFigures(order, entry, composer);
    if (order.kind == Kind::Background) {
        // Size, scale, margin, frame and shadow are not taken for a background, so they are left
        // for expectNoMore to refuse.
        cutBackground(order, figures.items.front(), options);
    } else {
        namePictures(order, std::move(figures), options);
        readSize(order, options);
        readFrame(order, options, composer);
    }
    options.expectNoMore("a " + words[0]);

    // Checked on the finished paths, after braces, numbers and a proof's ending have been filled
    // in.
    for (const Picture& picture : order.pictures) {
        if (picture.path.ends_with(".png") || picture.path.ends_with(".jpg")) continue;
        throw BakeError(where, "a picture's path ends in .png or .jpg");
    }
    return order;
}

}  // namespace bake
