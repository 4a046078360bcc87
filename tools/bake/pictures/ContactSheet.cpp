/*
 * Arranges pictures in rows and pages and makes one job for each page. jobs() has layOut() scale
 * and place every picture from its stated size, then gives each page to a job that draws it when
 * run. The picture files are read only during that drawing. The boxes are in page pixels, and the
 * layout, the drawing and the recipe all use them.
 */
#include "bake/pictures/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures/Image.h"

namespace bake {
namespace {

constexpr Size pageLimit{1600, 1600};
constexpr double gap = 12;
constexpr double lineHeight = 13;
constexpr double narrowestCell = 104;
constexpr int checkSide = 12;

struct Cell {
    ContactSheet::Item item;
    /// Where the picture goes. The label hangs below it.
    Box box;
    double width = 0;
};

using Page = std::vector<Cell>;

// layOut() calls this while the box is still at y 0, where it gives the height of the whole cell,
// and again once the cell is placed.
double bottomOf(const Cell& cell) {
    return cell.box.bottom() + 2 * lineHeight + gap;
}

std::vector<Page> layOut(const ContactSheet& sheet) {
    std::vector<Page> pages;
    Point next{gap, gap};
    double rowBottom = 0;
    for (const ContactSheet::Item& item : sheet.items) {
        // Pictures are never enlarged: with a longest side of 400, one of 800 × 200 shrinks to 400
        // × 100, and one of 50 × 50 stays as it is.
        const double scale = std::min(1.0, sheet.longestSide / std::max(item.size.width, item.size.height));
        Cell cell{.item = item, .box = Box::of(Box::of(item.size).pixels(scale))};
        cell.width = std::max(cell.box.width, narrowestCell);
        // rowBottom already includes a gap below the labels, so the next row can start right
        // there.
        if (next.x + cell.width + gap > pageLimit.width) next = {gap, rowBottom};
        // This test has to follow the step to a new row, which may be what pushes the cell past
        // the bottom.
        if (pages.empty() || next.y + bottomOf(cell) > pageLimit.height) {
            pages.emplace_back();
            next = {gap, gap};
            rowBottom = 0;
        }
        cell.box.x = next.x;
        cell.box.y = next.y;
        next.x += cell.width + gap;
        rowBottom = std::max(rowBottom, bottomOf(cell));
        pages.back().push_back(cell);
    }
    return pages;
}

/// A middle tone, against which both white foam and black lashes show. The checks mark the frame.
void drawChecks(cairo_t* pen, const Box& box) {
    cairo_set_source_rgb(pen, 0.60, 0.63, 0.69);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 0.64, 0.67, 0.73);
    for (int row = 0; row * checkSide < box.height; ++row) {
        for (int column = row % 2; column * checkSide < box.width; column += 2) {
            cairo_rectangle(pen, box.x + column * checkSide, box.y + row * checkSide, checkSide, checkSide);
        }
    }
    cairo_fill(pen);
}

void drawPicture(cairo_t* pen, const Cell& cell) {
    const Image image = Image::load(cell.item.file);
    cairo_save(pen);
    cairo_rectangle(pen, cell.box.x, cell.box.y, cell.box.width, cell.box.height);
    cairo_clip(pen);
    drawChecks(pen, cell.box);
    // The box has whole pixels, so the two axes may scale by slightly different factors. Setting
    // the matrix replaces the current one; cairo_restore() brings that back and lifts the clip.
    const cairo_matrix_t place = Matrix::mapping(Box::of(image.size()), cell.box).toCairo();
    cairo_set_matrix(pen, &place);
    cairo_set_source_surface(pen, image.surface(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
}

void drawLabel(cairo_t* pen, const Cell& cell) {
    // The end of a path is what tells it from its neighbours.
    const char* label = cell.item.label.c_str();
    // Drops one UTF-8 character at a time from the front until the rest fits. If nothing fits, an
    // empty string is left.
    for (cairo_text_extents_t extents; *label; label = g_utf8_next_char(label)) {
        cairo_text_extents(pen, label, &extents);
        if (extents.x_advance <= cell.width + gap / 2) break;
    }
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, cell.box.x, cell.box.bottom() + lineHeight);
    cairo_show_text(pen, label);
    cairo_set_source_rgb(pen, 0.7, 0.72, 0.78);
    cairo_move_to(pen, cell.box.x, cell.box.bottom() + 2 * lineHeight);
    cairo_show_text(pen, fmt::format("{} × {}", cell.item.size.width, cell.item.size.height).c_str());
}

Image drawPage(const Page& page) {
    Box all;
    // Each box starts at the origin of the page, so the gaps at the left and top are kept.
    for (const Cell& cell : page) all = all.united({0, 0, cell.box.x + cell.width + gap, bottomOf(cell)});
    Image image(all.pixels());
    const Pen pen = image.pen();
    cairo_set_source_rgb(pen.get(), 0.24, 0.25, 0.30);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), 11);
    for (const Cell& cell : page) {
        drawPicture(pen.get(), cell);
        drawLabel(pen.get(), cell);
    }
    return image;
}

}  // namespace

std::vector<Job> ContactSheet::jobs() const {
    std::vector<Job> all;
    for (const Page& page : layOut(*this)) {
        Job job{.where = where};
        job.outputs = {all.empty() ? name + ".png" : fmt::format("{}-{}.png", name, all.size() + 1)};
        for (const Cell& cell : page) {
            job.inputs.push_back(cell.item.file);
            job.recipe += fmt::format("{} {}\n", cell.item.label, cell.box.text());
        }
        // The pages of layOut() are gone once jobs() returns, so the job keeps its own copy.
        job.run = [page](const std::vector<std::filesystem::path>& files) {
            drawPage(page).save(files[0]);
            return nlohmann::json();
        };
        all.push_back(std::move(job));
    }
    return all;
}

}  // namespace bake
