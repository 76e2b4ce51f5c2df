/*
 * Breaks text into rows and finds the size at which they fit a rectangle. `ShapedText` measures
 * its symbols once in ems, so the same measures serve every size that is tried: `LayOut` divides
 * the room by the size instead of scaling the text. `FitText` calls it first at the full size,
 * then at the smallest, and then closes in on the largest size that fits.
 */
#include "engine/text/text_layout.h"

#include "base/text.h"
#include "engine/text/fonts.h"

namespace quenzel {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Lets text fit a rectangle that was made from its own measure, whatever the rounding.
constexpr float Slack = 0.5f;
// Each step halves the range, so 7 leave 1/128 of it: between 20 and 40 units, that is about 0.16.
constexpr int ShrinkSteps = 7;

constexpr int BalanceSteps = 8;

/// The rows at the narrowest width that needs no more of them than `width` does, so that a paragraph's last row is not
/// left with a word or two.
std::vector<ShapedText::Row> BreakEvenly(const ShapedText& text, float width, bool cutWords) {
    std::vector<ShapedText::Row> rows = text.Break(width, cutWords);
    // With words cut, unlimited width or a single row, there is nothing to even out.
    if (cutWords || rows.size() < 2 || width == Unlimited) return rows;
    float fits = width, tooNarrow = 0;
    for (int step = 0; step < BalanceSteps; ++step) {
        // `fits` always holds a width that needs no more rows than the full one does, and `rows`
        // the break that belongs to it. Eight halvings bring it within 1/256 of `width`.
        const float middle = (fits + tooNarrow) / 2;
        std::vector<ShapedText::Row> tried = text.Break(middle, cutWords);
        if (tried.size() > rows.size()) {
            tooNarrow = middle;
        } else {
            fits = middle;
            rows = std::move(tried);
        }
    }
    return rows;
}

TextLayout LayOut(const ShapedText& text, const TextStyle& style, Vec2 room, float size, bool cutWords = false) {
    TextLayout layout{size, style.wraps ? BreakEvenly(text, room.x / size, cutWords) : text.Break(Unlimited)};
    // The first row takes one em and each further row adds the line spacing: three rows at a
    // spacing of 1.2 make 3.4 ems.
    const float height = 1 + style.lineSpacing * static_cast<float>(Count(layout.rows) - 1);
    layout.overflows = WidestRow(layout.rows) * size > room.x || height * size > room.y;
    return layout;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, Font font) : runs(ParseRichText(text, font)) {
    for (int run = 0; run < Count(runs); ++run) {
        if (!runs[run].icon.empty()) symbols.push_back({0, run, IconSize});
        Typeface& face = Fonts::Get().Face(runs[run].font);
        const std::u32string characters = DecodeUtf8(runs[run].text);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t character = characters[i] == '\t' ? ' ' : characters[i];
            if (character == '\n') symbols.push_back({character, run, 0});
            // Other control characters are dropped. For a run's last character, `characters[i +
            // 1]` is the string's terminating 0, which `Advance` takes as nothing following.
            if (character >= ' ') symbols.push_back({character, run, face.Advance(character, characters[i + 1])});
        }
    }
}

std::vector<ShapedText::Row> ShapedText::Break(float width, bool cutWords) const {
    std::vector<Row> rows;
    for (int begin = 0; begin < Count(symbols);) {
        begin = rows.emplace_back(NextRow(begin, width, cutWords)).end;
        while (begin < Count(symbols) && symbols[begin].character == ' ') ++begin;
        // Skips one newline only, so a second one in a row gives an empty row: `a`, two newlines
        // and `b` make three rows. A newline at the very end adds none.
        if (begin < Count(symbols) && symbols[begin].character == '\n') ++begin;
    }
    return rows;
}

// Takes at least one symbol unless only blanks are left before the newline or the end, so `Break`
// always gets on. Blanks move the pen but extend the row only once a visible symbol follows, which
// keeps trailing ones out of its width. With advances of 1 and a width of 5, `ab cd ef` gives `ab
// cd`: the `e` brings the pen to 7, and the row saved at the last blank is returned.
ShapedText::Row ShapedText::NextRow(int begin, float width, bool cutWords) const {
    Row row{begin, begin, 0};
    std::optional<Row> wholeWords;
    float pen = 0;
    for (int i = begin; i < Count(symbols) && symbols[i].character != '\n'; ++i) {
        pen += symbols[i].advance;
        if (symbols[i].character == ' ') {
            if (row.end > begin) wholeWords = row;
            continue;
        }
        if (pen > width && wholeWords) return *wholeWords;
        if (pen > width && cutWords && row.end > begin) break;
        row = {begin, i + 1, pen};
    }
    return row;
}

float WidestRow(const std::vector<ShapedText::Row>& rows) {
    return rows.empty() ? 0 : std::ranges::max(rows, {}, &ShapedText::Row::width).width;
}

TextLayout FitText(const ShapedText& text, const TextStyle& style, Vec2 room) {
    for (int axis = 0; axis < 2; ++axis) room[axis] = room[axis] > 0 ? room[axis] + Slack : Unlimited;
    if (TextLayout full = LayOut(text, style, room, style.size); !full.overflows) return full;

    TextLayout best = LayOut(text, style, room, std::min(style.minSize, style.size));
    // If even the smallest size overflows, words may be cut as a last resort. That layout is
    // returned whether or not it fits.
    if (best.overflows) return LayOut(text, style, room, best.size, /*cutWords=*/true);
    float tooLarge = style.size;
    for (int step = 0; step < ShrinkSteps; ++step) {
        // `best` always fits and `tooLarge` never does, so the result is a layout that was really
        // tried and found to fit.
        TextLayout middle = LayOut(text, style, room, (best.size + tooLarge) / 2);
        if (middle.overflows) {
            tooLarge = middle.size;
        } else {
            best = std::move(middle);
        }
    }
    return best;
}

}  // namespace quenzel
