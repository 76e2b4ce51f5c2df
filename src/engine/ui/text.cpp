/*
 * Draws styled text glyph by glyph from sheets of distances to the letters' edges. A cache keeps
 * the shaped text and the rows fitted to a room, and redoes each only when what it was made from
 * changes. Text::Paint walks the rows up to three times, for the shadow, the outline and then the
 * letters, so that each layer lies over the one before.
 */
#include "engine/ui/text.h"

#include "engine/draw/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"

namespace quenzel {
namespace {

/// Draws a character swollen by `swell` units, with its pen at `pen`.
void PaintGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float size, float swell, Color color) {
    if (!glyph.sheet) return;
    const float pixel = painter.PixelSize();
    const float spread = DistanceField::Spread * size;
    // The field holds distances only as far as `spread`; stopping a pixel short leaves room for
    // the edge to fade.
    swell = std::clamp(swell, 0.0f, std::max(spread - pixel, 0.0f));

    // The part of the field that stays clear is left out, since every pixel covered has its cost.
    const Rect whole{pen + glyph.place.min * size, pen + glyph.place.max * size};
    const Vec2 clear(std::max(spread - swell - pixel, 0.0f));
    // The texture shrinks by the same share as the quad, so the letter neither moves nor
    // stretches.
    const Rect uv = glyph.uv.Grown(-clear / whole.Size() * glyph.uv.Size());
    // 0.5 is the letter's own edge. A swell of 2 with a spread of 8 moves it out to 0.375.
    const float edge = 0.5f - swell / (2 * spread);
    painter.Quad({"ui_text", glyph.sheet}, whole.Grown(-clear), uv, color, {edge, 2 * spread / pixel});
}

void PaintIcon(Painter& painter, const std::string& icon, Vec2 left, float size) {
    const Brush brush = Brush::Textured(Pictures::Get().Find(icon));
    const float side = ShapedText::IconSize * size;
    const Rect square{left - Vec2(0, side / 2), left + Vec2(side, side / 2)};
    if (brush.picture) painter.Quad(brush, FitInside(square, brush.picture->size));
}

}  // namespace

/// The last measures, each with what it was worked out from.
struct Text::Cache {
    const ShapedText& Shaped(const Text& owner) {
        if (text != owner.text || font != owner.style.font) {
            text = owner.text;
            font = owner.style.font;
            shaped = ShapedText(text, font);
            // Text and font are not among the terms, so a new shape has to drop the old layout
            // itself.
            fitted.reset();
        }
        return shaped;
    }

    const TextLayout& Layout(const Text& owner, Vec2 room) {
        const TextStyle& style = owner.style;
        const Terms terms{room, style.size, style.minSize, style.lineSpacing, style.wraps};
        // Has to come before the comparison, as it may clear `fitted`.
        Shaped(owner);
        if (std::exchange(fitted, terms) != terms) layout = FitText(shaped, style, room);
        return layout;
    }

    using Terms = std::tuple<Vec2, float, float, float, bool>;

    std::string text;
    Font font{};
    ShapedText shaped;
    std::optional<Terms> fitted;
    TextLayout layout;
};

Text::Text(std::string text, TextStyle style) : text(std::move(text)), style(style), cache(std::make_unique<Cache>()) {
    color = style.color;
}

// Defined here because destroying the `unique_ptr` needs the complete Cache.
Text::~Text() = default;

void Text::Paint(Painter& painter, Rect rect) const {
    const TextLayout& layout = cache->Layout(*this, rect.Size());
    // Up to date, since the call to Layout has just refreshed it.
    const ShapedText& shaped = cache->shaped;
    if (layout.rows.empty() || layout.size <= 0) return;

    Fonts& fonts = Fonts::Get();
    const float size = layout.size;
    const float capHeight = fonts.Face(style.font).CapHeight() * size;
    const float lineHeight = style.lineSpacing * size;
    const float spareHeight = rect.Height() - lineHeight * static_cast<float>(layout.rows.size());
    // Centres the capitals in their line: with a line of 30 and capitals of 20, the baseline lies
    // 25 below the line's top, which leaves 5 above and 5 below.
    const float firstBaseline = rect.max.y - spareHeight * (1 - style.alignment.y) - (lineHeight + capHeight) / 2;

    const auto forEachSymbol = [&](const auto& paint) {
        float baseline = firstBaseline;
        for (const ShapedText::Row& row : layout.rows) {
            Vec2 pen(rect.min.x + (rect.Width() - row.width * size) * style.alignment.x, baseline);
            // Lowered before the test below, so that a row that is skipped still takes up its
            // height.
            baseline -= lineHeight;
            // Grown by a whole size, since descenders, accents and outlines reach beyond the
            // capitals.
            if (!painter.Shows(Rect{pen, pen + Vec2(row.width * size, capHeight)}.Grown(Vec2(size)))) continue;
            for (const auto& symbol : std::span(shaped.symbols).subspan(row.begin, row.end - row.begin)) {
                paint(symbol.character, shaped.runs[symbol.run], pen);
                pen.x += symbol.advance * size;
            }
        }
    };
    const auto paintOutline = [&](float drop) {
        // Outline and shadow shrink with the text: at size 20 of a styled 40, an outline of 4
        // becomes 2.
        const float shrink = size / style.size;
        forEachSymbol([&](char32_t character, const TextRun& run, Vec2 pen) {
            // A character of 0 marks an icon, which gets no outline or shadow.
            if (!character) return;
            PaintGlyph(painter, fonts.GlyphOf(run.font, character), pen - Vec2(0, drop * shrink), size,
                       style.outlineWidth * shrink, style.outline);
        });
    };

    // The outline lies under the letters too, so it has to fade sooner than they do or it would show through them.
    const float alpha = painter.tint.a;
    // At an alpha of 0.5 the outline is drawn with 0.25.
    painter.tint = White.WithAlpha(alpha * alpha);
    if (style.shadowDrop > 0) paintOutline(style.shadowDrop);
    if (style.outlineWidth > 0) paintOutline(0);

    // Only the alpha of the tint is kept, so icons show their own colours, and letters take their
    // run's colour or else the text's.
    painter.tint = White.WithAlpha(alpha);
    forEachSymbol([&](char32_t character, const TextRun& run, Vec2 pen) {
        if (!character) return PaintIcon(painter, run.icon, pen + Vec2(0, capHeight / 2), size);
        PaintGlyph(painter, fonts.GlyphOf(run.font, character), pen, size, 0, run.color.value_or(color.WithAlpha(1)));
    });
}

Vec2 Text::PreferredSize() const {
    TextStyle unshrunk = style;
    // Raising the least size to the full one rules out shrinking. FitText is called directly,
    // which leaves the cached layout as it was.
    unshrunk.minSize = style.size;
    const auto rows = FitText(cache->Shaped(*this), unshrunk, {Object().Size().x, 0}).rows;
    // Row widths are measured at a size of 1, so the whole is scaled at the end.
    return Vec2(WidestRow(rows), style.lineSpacing * static_cast<float>(rows.size())) * style.size;
}

bool Text::Overflows() const {
    return cache->Layout(*this, Object().Size()).overflows;
}

float Text::FittedSize() const {
    return cache->Layout(*this, Object().Size()).size;
}

std::string Text::PlainText() const {
    std::string plain;
    // Joined from the shaped runs and not from `text`, so it holds what shaping kept as text.
    for (const TextRun& run : cache->Shaped(*this).runs) plain += run.text;
    return plain;
}

}  // namespace quenzel
