#pragma once

#include "engine/text/rich_text.h"

namespace quenzel {

/// Text measured character by character, ready to be broken into lines. All measures are in ems.
class ShapedText {
public:
    /// The side of a picture that is set in the line.
    static constexpr float IconSize = 1.15f;

    struct Symbol {
        /// 0 for a picture.
        char32_t character;
        /// An index into `runs`.
        int run;
        float advance;
    };

    /// The symbols from `begin` up to but not including `end`.
    struct Row {
        int begin;
        int end;
        float width;
    };

    ShapedText() = default;
    ShapedText(std::string_view text, Font font);

    /// Breaks at newlines, and at blanks to stay within `width`. A word that is wider than that has a row to itself,
    /// or is cut wherever need be if `cutWords`.
    std::vector<Row> Break(float width, bool cutWords = false) const;

    std::vector<TextRun> runs;
    std::vector<Symbol> symbols;

private:
    Row NextRow(int begin, float width, bool cutWords) const;
};

/// Text as it stands in a rectangle.
struct TextLayout {
    /// The em, in units.
    float size = 0;
    std::vector<ShapedText::Row> rows;
    bool overflows = false;
};

float WidestRow(const std::vector<ShapedText::Row>& rows);

/// The largest layout that the style allows in so much room. A side of no length sets no limit.
TextLayout FitText(const ShapedText& text, const TextStyle& style, Vec2 room);

}  // namespace quenzel
