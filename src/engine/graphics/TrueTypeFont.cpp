/*
 * Opens fonts with FreeType, measures lines of text and paints them into an image. `Named` hands
 * out one shared object per file, so `SetSize` affects everyone who uses that font and must come
 * before measuring or painting. `WidthOf` and `Paint` both go through `Walk`, so the measured
 * width matches the painted positions.
 */
#include "engine/graphics/TrueTypeFont.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr char kExtension[] = ".ttf";
// FreeType counts lengths in 64ths of a pixel: 96 units are 1.5 pixels.
constexpr float kUnitsPerPixel = 64;
constexpr float kLargestSize = 1024;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

// Cuts the glyph at the image's edges. In an image 100 wide, a glyph of 10 columns at 95 paints
// columns 0 to 4; at -3 it starts with column 3.
void PaintGlyph(const FT_Bitmap& glyph, int left, int top, Image& image) {
    const int columns = std::min<int>(glyph.width, image.width() - left);
    const int rows = std::min<int>(glyph.rows, image.height() - top);
    for (int row = std::max(0, -top); row < rows; ++row) {
        for (int column = std::max(0, -left); column < columns; ++column) {
            uint8_t* pixel = image.pixel(left + column, top + row);
            // Neighbouring glyphs may overlap, so coverage adds up and stops at 255: 200 and 100
            // give 255, where a plain byte would wrap to 44.
            const int coverage = *pixel + glyph.buffer[row * glyph.pitch + column];
            std::fill_n(pixel, image.bytesPerPixel(), std::min(coverage, 255));
        }
    }
}

}  // namespace

void TrueTypeFont::FaceCloser::operator()(FT_Face face) const { FT_Done_Face(face); }

TrueTypeFont* TrueTypeFont::Named(const std::string& name) {
    static auto* fonts = new std::map<std::string, TrueTypeFont>;
    const std::string file = name.ends_with(kExtension) ? name : name + kExtension;
    const auto [entry, isNew] = fonts->try_emplace(file);
    // The font is opened inside its map node, whose address stays put as others are added. A
    // failed one is erased, so a later call tries again.
    if (!isNew || entry->second.Open(file)) return &entry->second;
    fonts->erase(entry);
    return nullptr;
}

bool TrueTypeFont::Open(const std::string& file) {
    // FreeType reads from this memory without copying it, so `file_` must stay unchanged as long
    // as the face lives.
    file_ = FileUtils::ReadFile(file).value_or("");
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Memory_Face(
        Library(), reinterpret_cast<const FT_Byte*>(file_.data()), file_.size(), 0, &face);
    if (error) {
        LogMissingAsset("font", file);
        return false;
    }
    face_.reset(face);
    return true;
}

void TrueTypeFont::SetSize(float size) {
    const float pixels = std::clamp(size, 1.0f, kLargestSize);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is a pixel. A size of 12.5 gives 800 units.
    FT_Set_Char_Size(face_.get(), 0, std::lround(pixels * kUnitsPerPixel), 0, 0);
}

int TrueTypeFont::Ascent() const { return face_->size->metrics.ascender / kUnitsPerPixel; }

int TrueTypeFont::LineHeight() const { return face_->size->metrics.height / kUnitsPerPixel; }

// Calls `visit` with the pen after kerning and before the advance, while the glyph is in the
// face's slot; the next load overwrites it. A glyph that fails to load takes no room.
template <typename Visit>
float TrueTypeFont::Walk(std::u32string_view line, Visit visit) const {
    // Without hinting a text keeps its proportions, and so its line breaks, in every window.
    constexpr FT_Int32 kFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (const char32_t character : line) {
        const FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
        if (FT_Load_Glyph(face_.get(), glyph, kFlags) != 0) continue;
        FT_Vector kerning{};
        FT_Get_Kerning(face_.get(), previous, glyph, FT_KERNING_UNFITTED, &kerning);
        pen += kerning.x;
        visit(pen);
        pen += face_->glyph->advance.x;
        previous = glyph;
    }
    return pen / kUnitsPerPixel;
}

float TrueTypeFont::WidthOf(std::u32string_view line) const {
    return Walk(line, [](FT_Pos) {});
}

void TrueTypeFont::Paint(std::u32string_view line, int left, int baseline, Image& image) const {
    FT_GlyphSlot glyph = face_->glyph;
    Walk(line, [&](FT_Pos pen) {
        // Only the fraction moves the outline: FreeType refuses one that lies far out.
        const int whole = pen / kUnitsPerPixel;
        FT_Outline_Translate(&glyph->outline, pen - whole * kUnitsPerPixel, 0);
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return;
        // `bitmap_top` counts up from the baseline while image rows count down, hence the
        // subtraction.
        PaintGlyph(glyph->bitmap, left + whole + glyph->bitmap_left, baseline - glyph->bitmap_top,
                   image);
    });
}

}  // namespace engine
