/*
 * Traces each character of a font once, on first request, and packs it into a shared sheet in rows
 * from the top down. Glyphs hold their sheet, so those on a full one stay valid after `StartSheet`
 * replaces it.
 */
#include "engine/text/fonts.h"

namespace quenzel {
namespace {

constexpr int SheetSide = 1024;

}  // namespace

const Glyph& Fonts::GlyphOf(Font font, char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace({font, character});
    if (isNew) entry->second = Pack(Face(font).Trace(character));
    return entry->second;
}

Glyph Fonts::Pack(const DistanceField& field) {
    const glm::ivec2 size = field.bitmap.size;
    // Blanks, and shapes larger than a whole sheet, get a glyph without a sheet.
    if (size.x == 0 || size.x > SheetSide || size.y > SheetSide) return {};
    // The next row starts below the tallest glyph of this one.
    if (cursor.x + size.x > SheetSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!sheet || cursor.y + size.y > SheetSide) StartSheet();

    for (int y = 0; y < size.y; ++y) std::copy_n(field.bitmap.At(0, y), size.x, pixels->At(cursor.x, cursor.y + y));
    ++sheet->revision;
    // The first corner has the larger v because bitmap rows run downwards while `place` runs
    // upwards.
    const Rect uv{Vec2(cursor.x, cursor.y + size.y) / Vec2(SheetSide),
                  Vec2(cursor.x + size.x, cursor.y) / Vec2(SheetSide)};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return {sheet, field.place, uv};
}

void Fonts::StartSheet() {
    pixels = std::make_shared<Bitmap>(glm::ivec2(SheetSide), Bitmap::Grey);
    // Shares the bitmap and copies it only when called, so the copy includes the glyphs packed
    // until then.
    const Picture::Pixels copy = [pixels = pixels] { return *pixels; };
    sheet = std::make_shared<Picture>(Picture{.size = pixels->size, .source = copy, .mipmapped = false});
    cursor = {0, 0};
    rowHeight = 0;
}

}  // namespace quenzel
