#include "bake/pictures/Painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace bake {
namespace {

/// The transform goes into the document and not into cairo, because librsvg misplaces the buffers of
/// filters and translucent groups under a turned or mirrored context.
Image renderSvg(const Figure& figure, const Matrix& view, Size size) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="{}" height="{}"><style><![CDATA[{}]]></style><g transform="{}">{}</g></svg>)",
                    size.width, size.height, figure.drawing->stylesheet().recoloured(figure.palette),
                    view.text(), figure.excerpt->svg);
    Image image(size);
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const RsvgRectangle viewport{0, 0, double(size.width), double(size.height)};
    if (handle) rsvg_handle_render_document(handle.get(), image.pen().get(), &viewport, &error);
    if (error) g_prefix_error(&error, "%s: broken SVG: ", figure.drawing->file().c_str());
    throwIf(error);
    return image;
}

void drawExcerpt(cairo_t* pen, const Figure& figure, const Matrix& view) {
    double left, top, right, bottom;
    cairo_clip_extents(pen, &left, &top, &right, &bottom);
    const Box wanted = Box{left, top, right - left, bottom - top}.intersected(view.bounds(figure.canvas()));
    if (wanted.isEmpty()) return;

    // A blur gathers colour from beyond the edge of the picture, so that much more must be there.
    const Box area = wanted.grown(figure.excerpt->filterReach * view.stretch()).roundedOut();
    const Image image = renderSvg(figure, Matrix::translation(-area.x, -area.y) * view, area.pixels());
    cairo_set_source_surface(pen, image.surface(), area.x, area.y);
    cairo_paint(pen);
}

void clipTo(cairo_t* pen, const Box& box, const Matrix& view) {
    const cairo_matrix_t matrix = view.toCairo();
    cairo_set_matrix(pen, &matrix);
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    cairo_identity_matrix(pen);
    cairo_clip(pen);
}

void draw(cairo_t* pen, const Figure& figure, const Matrix& outerView) {
    const Matrix view = outerView * figure.transform;
    // What is erased inside a composition must not take away from what lies behind it.
    const bool apart = figure.opacity < 1 || figure.erases || figure.clip ||
                       std::ranges::any_of(figure.parts, &Figure::erases);
    cairo_save(pen);
    if (figure.clip) clipTo(pen, *figure.clip, view);
    if (apart) cairo_push_group(pen);
    if (figure.excerpt) drawExcerpt(pen, figure, view);
    for (const Figure& part : figure.parts) draw(pen, part, view);
    if (apart) {
        cairo_pop_group_to_source(pen);
        if (figure.erases) cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
        cairo_paint_with_alpha(pen, figure.opacity);
    }
    cairo_restore(pen);
}

Image render(const Figure& figure, const Matrix& view, Size size) {
    Image image(size);
    draw(image.pen().get(), figure, view);
    return image;
}

/// A box that the figure cannot draw outside of.
Box extentOf(const Figure& figure) {
    Box extent = figure.excerpt ? figure.canvas() : Box{};
    for (const Figure& part : figure.parts) {
        if (!part.erases) extent = extent.united(extentOf(part));
    }
    return figure.transform.bounds(figure.clip ? extent.intersected(*figure.clip) : extent);
}

/// The bounds of what shows in `area` when it is rendered at `scale`.
Box measure(const Figure& figure, const Box& area, double scale, unsigned alpha) {
    if (area.isEmpty()) return {};
    const Size size = area.pixels(scale);
    const Box pixels = render(figure, Matrix::mapping(area, Box::of(size)), size).bounds(alpha);
    return Matrix::mapping(Box::of(size), area).bounds(pixels);
}

double scaleFor(const Box& area, double pixels) {
    return pixels / std::max({area.width, area.height, 1e-6});
}

/// Most items take a small part of their canvas, and a glance at a thumbnail finds which.
Box roughBounds(const Figure& figure, const Box& area) {
    const double scale = std::min(1.0, scaleFor(area, 256));
    const Box found = measure(figure, area, scale, 1);
    return found.isEmpty() ? found : found.grown(2 / scale).roundedOut().intersected(area);
}

/// Turns every `fit` into a transform, innermost first.
Figure settled(Figure figure) {
    for (Figure& part : figure.parts) part = settled(std::move(part));
    if (!figure.fit) return figure;

    Figure plain = figure;
    plain.opacity = 1;
    plain.erases = false;
    const Box area = roughBounds(plain, extentOf(plain).roundedOut());
    // Finer than the result, so that an edge lands within a fraction of a pixel of the box.
    const double pixels = std::clamp(2 * std::max(figure.fit->width, figure.fit->height), 256.0, 2048.0);
    const Box bounds = measure(plain, area, scaleFor(area, pixels), visibleAlpha);
    if (!bounds.isEmpty()) figure.transform = Matrix::fitting(bounds, *figure.fit) * figure.transform;
    figure.fit.reset();
    return figure;
}

}  // namespace

Image paint(const Figure& figure, const Matrix& view, Size size) {
    return render(settled(figure), view, size);
}

Box cropOf(const Figure& figure) {
    const Figure ready = settled(figure);
    const Box area = roughBounds(ready, figure.canvas().roundedOut());
    return measure(ready, area, 1, visibleAlpha).roundedOut();
}

}  // namespace bake
