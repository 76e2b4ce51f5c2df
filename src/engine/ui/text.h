#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace quenzel {

enum class Font { Heading, Body };

struct TextStyle {
    Font font = Font::Heading;
    /// The em, in units.
    float size = 60;
    /// Text that does not fit its rectangle shrinks, down to this size.
    float minSize = 40;
    /// The first value of the graphic's `color`.
    Color color = White;
    /// Drawn outside the letters, in a colour that the graphic's `color` changes only in alpha.
    float outlineWidth = 0;
    Color outline = Black;
    /// Above 0, the outline is repeated this far below.
    float shadowDrop = 0;
    /// Where the lines sit in the rectangle. Vertically it is the capitals that are centred.
    Vec2 alignment = Anchor::Center;
    /// Whether lines break at blanks to fit the width. A newline always breaks.
    bool wraps = false;
    /// The distance between lines, in ems.
    float lineSpacing = 1.25f;
};

/// Text with these tags: `<b>heading font</b>`, `<color=#rrggbb>…</color>` and `<icon=icons/coin>`, a picture set in
/// the line. Anything else in angle brackets is shown as it stands. Measuring works with no display.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {});
    ~Text() override;

    void Paint(Painter& painter, Rect rect) const override;

    /// The size that it takes unshrunk, when wrapped (if it wraps) to the width of its rectangle.
    Vec2 PreferredSize() const;
    /// Whether it is too large for its rectangle even at its smallest size.
    bool Overflows() const;
    /// The em that it is drawn at.
    float FittedSize() const;
    /// The text as it reads, without tags.
    std::string PlainText() const;

    std::string text;
    TextStyle style;

private:
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace quenzel
