/*
 * Renders drawings onto a blue backdrop for people to look at, either in captioned rows or laid
 * over one another. Both ways first work out the size of the whole, then make the backdrop and
 * paint onto it in the order given, so a later drawing covers an earlier one.
 */
#include "art/Preview.h"

#include "support/Text.h"
#include "support/Typeface.h"

namespace assets {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 30;
constexpr int kCaptionSize = 11;

// Keeps the rendered sprite and the measured caption until painting, because the sheet can't be
// created before the last cell has its place.
struct Cell {
    Sprite sprite;
    Typeface::Layout caption;
    int x = 0, y = 0;
};

Bitmap Backdrop(int width, int height) {
    Bitmap bitmap(width, height);
    const auto painter = bitmap.Paint();
    cairo_set_source_rgb(painter.get(), 0.2, 0.3, 0.4);
    cairo_paint(painter.get());
    return bitmap;
}

void Show(cairo_t* painter, const Bitmap& bitmap, int x, int y) {
    // Cairo's source keeps its own reference to the surface, so the temporary may go after this
    // statement. Outside the surface the source is transparent, so painting everywhere leaves the
    // rest as it was.
    cairo_set_source_surface(painter, bitmap.AsSurface().get(), x, y);
    cairo_paint(painter);
}

void Show(cairo_t* painter, const Cell& cell) {
    const Bitmap& bitmap = cell.sprite.bitmap;
    // The faint box shows how far the bitmap reaches where its own pixels are transparent.
    cairo_set_source_rgba(painter, 1, 1, 1, 0.08);
    cairo_rectangle(painter, cell.x, cell.y + kCaptionHeight, bitmap.width(), bitmap.height());
    cairo_fill(painter);
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_move_to(painter, cell.x, cell.y);
    pango_cairo_show_layout(painter, cell.caption.get());
    Show(painter, bitmap, cell.x, cell.y + kCaptionHeight);
}

Cell MakeCell(const Drawing& drawing, const Cache& cache) {
    const auto size = [](const auto& item) {
        return ToText(item.width()) + "x" + ToText(item.height());
    };
    Sprite sprite = drawing.Render(cache);
    // A 64x64 canvas trimmed to 40x38 reads "40x38 of 64x64". This must come before the sprite is
    // moved away.
    const auto caption = drawing.name() + "\n" + size(sprite.bitmap) + " of " + size(drawing);
    return {std::move(sprite), Typeface("Roboto Slab").LayOut(caption, kCaptionSize)};
}

}  // namespace

Bitmap ContactSheet(const std::vector<Drawing>& drawings, const Cache& cache) {
    std::vector<Cell> cells;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Drawing& drawing : drawings) {
        Cell& cell = cells.emplace_back(MakeCell(drawing, cache));
        int width = 0;
        pango_layout_get_pixel_size(cell.caption.get(), &width, nullptr);
        width = std::max(width, cell.sprite.bitmap.width()) + kGap;
        // Cells that take 412 with their gap start at 12, 424 and 836; a fourth at 1248 would end
        // at 1660, so it opens a new row below the tallest cell so far. The test for x > kGap lets
        // a cell wider than the sheet stay in an empty row.
        if (x > kGap && x + width > kSheetWidth) x = kGap, y = bottom;
        cell.x = x;
        cell.y = y;
        x += width;
        right = std::max(right, x);
        bottom = std::max(bottom, y + kCaptionHeight + cell.sprite.bitmap.height() + kGap);
    }
    Bitmap sheet = Backdrop(right, bottom);
    for (const Cell& cell : cells) Show(sheet.Paint().get(), cell);
    return sheet;
}

Bitmap Stack(const std::vector<Drawing>& drawings, const Cache& cache) {
    int width = 0, height = 0;
    for (const Drawing& drawing : drawings) {
        width = std::max(width, drawing.width());
        height = std::max(height, drawing.height());
    }
    Bitmap stack = Backdrop(width, height);
    for (const Drawing& drawing : drawings) {
        const Sprite sprite = drawing.Render(cache);
        // A canvas 60 wide in a stack of 100 starts at 20; sprite.x then adds where the trimmed
        // bitmap lies within that canvas.
        Show(stack.Paint().get(), sprite.bitmap, (width - drawing.width()) / 2 + sprite.x,
             (height - drawing.height()) / 2 + sprite.y);
    }
    return stack;
}

}  // namespace assets
