/*
 * Places pictures from left to right in rows and writes them with their captions to a PNG. Adding
 * a picture fixes its position at once, while nothing is drawn until saving. Saving sizes the
 * sheet by the furthest right and bottom edges reached, copies the pixels in and then writes the
 * captions over them with cairo.
 */
#include "tools/preview/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace preview {

namespace {

constexpr int Gap = 6;
constexpr int FontSize = 13;
constexpr int CaptionHeight = 18;
// An estimate for one letter at this font size, since no text is measured when a cell is placed.
constexpr int LetterWidth = 7;

void Paste(const engine::Image& picture, cairo_surface_t* sheet, int left, int top) {
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows are found by the stride, which cairo may make longer than the visible pixels. Each
        // RGB24 pixel is a 32-bit word whose top byte is unused.
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(sheet) +
                                                     static_cast<std::ptrdiff_t>(top + y) *
                                                         cairo_image_surface_get_stride(sheet));
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Pixel pixel = picture.At(x, y);
            row[left + x] = pixel.R << 16 | pixel.G << 8 | pixel.B;
        }
    }
}

} // namespace

void ContactSheet::Add(engine::Image picture, std::string caption) {
    const int width = std::max(picture.Width(), static_cast<int>(caption.size()) * LetterWidth);
    // With a width of 1900, a 300 pixel cell at 1588 just fits (1588 + 300 + 12), and one at 1589
    // starts a new row. A cell at the start of a row stays there even if it is too wide, and the
    // sheet grows to hold it.
    if (_x > 0 && _x + width + 2 * Gap > _width) EndRow();

    // Measured before the picture is moved into its cell.
    _bottom = std::max(_bottom, _y + Gap + CaptionHeight + picture.Height());
    _cells.push_back({_x + Gap, _y + Gap, std::move(picture), std::move(caption)});
    _x += Gap + width;
    _right = std::max(_right, _x);
}

// The next row starts below the tallest cell so far. Calling this twice in a row changes nothing.
void ContactSheet::EndRow() {
    _x = 0;
    _y = _bottom;
}

void ContactSheet::SavePng(const std::filesystem::path& file) const {
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, _right + Gap, _bottom + Gap);
    // Cairo reports failure through the surface's status, not by returning null.
    if (cairo_surface_status(sheet) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("The sheet is too large");

    for (const Cell& cell : _cells) Paste(cell.Picture, sheet, cell.X, cell.Y + CaptionHeight);
    // Cairo must be told that the pixels were changed directly before it draws on them.
    cairo_surface_mark_dirty(sheet);

    cairo_t* pen = cairo_create(sheet);
    cairo_select_font_face(pen, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, FontSize);
    cairo_set_source_rgb(pen, 1, 1, 1);
    for (const Cell& cell : _cells) {
        cairo_move_to(pen, cell.X, cell.Y + FontSize);
        cairo_show_text(pen, cell.Caption.c_str());
    }
    cairo_destroy(pen);

    const cairo_status_t status = cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Cannot write " + file.string());
}

} // namespace preview
