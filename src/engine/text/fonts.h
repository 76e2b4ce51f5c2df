#pragma once

#include <array>
#include <map>

#include "engine/draw/pictures.h"
#include "engine/service.h"
#include "engine/text/typeface.h"
#include "engine/ui/text.h"

namespace quenzel {

/// A character's distance field on a sheet that it shares with others.
struct Glyph {
    /// Null for a blank.
    std::shared_ptr<const Picture> sheet;
    /// In ems from the pen.
    Rect place;
    Rect uv;
};

/// The typefaces, and the sheets that their characters are put on as they are first drawn.
class Fonts : public Service<Fonts> {
public:
    Typeface& Face(Font font) { return faces[static_cast<std::size_t>(font)]; }
    const Glyph& GlyphOf(Font font, char32_t character);

private:
    Glyph Pack(const DistanceField& field);
    void StartSheet();

    std::array<Typeface, 2> faces{Typeface("fonts/heading.otf"), Typeface("fonts/body.otf")};
    std::map<std::pair<Font, char32_t>, Glyph> glyphs;

    // The sheet that is being filled, row by row.
    std::shared_ptr<Picture> sheet;
    std::shared_ptr<Bitmap> pixels;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace quenzel
