/*
 * Reads a font and provides spacing and shapes in ems. The constructor opens the same bytes in
 * FreeType and HarfBuzz and keeps both in `Handles`. `Advance` shapes pairs of characters and
 * remembers the results, while `Trace` flattens an outline into straight edges and samples their
 * distances into a bitmap. Both work through shared handles: `Advance` refills one buffer, and
 * `Trace` loads into the face's single glyph slot.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include <harfbuzz/hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/bad_input.h"
#include "engine/draw/distance_map.h"
#include "engine/resources/assets.h"

namespace quenzel {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;
// 0.22 ems at 60 pixels to the em make 13.2 pixels.
constexpr float SpreadPixels = DistanceField::Spread * DistanceField::Resolution;
constexpr int CurveSteps = 8;

/// A glyph's outline as straight pieces, in pixels.
struct Contours {
    // Draws from the pen to the point and leaves the pen there, so that successive pieces join up.
    void LineTo(Vec2 point) { edges.push_back({std::exchange(pen, point), point}); }

    // Samples the cubic Bézier curve from the pen to `d` at even steps of `t`. The last step has
    // `t` at 1 and so ends exactly on `d`.
    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        for (int step = 1; step <= CurveSteps; ++step) {
            const float t = static_cast<float>(step) / CurveSteps, s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
    }

    std::vector<Edge> edges;
    Vec2 pen{0};
};

Vec2 ToPixels(const FT_Vector* point) {
    return Vec2(point->x, point->y) / Subpixels;
}

Contours Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // FreeType stops at a callback that returns anything but 0, hence the `, 0` after each call.
    const FT_Outline_Funcs steps{
        .move_to = [](Point to, void* self) { return static_cast<Contours*>(self)->pen = ToPixels(to), 0; },
        .line_to = [](Point to, void* self) { return static_cast<Contours*>(self)->LineTo(ToPixels(to)), 0; },
        .conic_to =
            [](Point control, Point to, void* self) {
                auto& contours = *static_cast<Contours*>(self);
                const Vec2 pull = ToPixels(control), end = ToPixels(to);
                // A quadratic curve equals the cubic one whose control points lie two thirds of
                // the way from each end to `pull`. With ends at 0 and `pull` at 3, both are at 2.
                return contours.CurveTo(Lerp(pull, contours.pen, 1.0f / 3), Lerp(pull, end, 1.0f / 3), end), 0;
            },
        .cubic_to =
            [](Point b, Point c, Point to, void* self) {
                return static_cast<Contours*>(self)->CurveTo(ToPixels(b), ToPixels(c), ToPixels(to)), 0;
            }};
    Contours contours;
    FT_Outline_Decompose(&outline, &steps, &contours);
    return contours;
}

}  // namespace

/// FreeType gives the shapes and HarfBuzz the spacing.
struct Typeface::Handles {
    // Also runs if the `Typeface` constructor throws, since `handles` is complete by then. Closing
    // the library frees the face with it.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // Both libraries read the font from here without copying it, so it must stay unchanged for as
    // long as they are open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Typeface::Typeface(const std::string& asset) : handles(std::make_unique<Handles>()) {
    const std::string& bytes = handles->bytes = Assets::Get().Read(asset);
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType returns 0 on success, so the first failure ends the chain. The unscaled `H` is
    // loaded for its height in font units, from which the cap height follows.
    if (FT_Init_FreeType(&handles->library) ||
        FT_New_Memory_Face(handles->library, data, Count(bytes), 0, &handles->face) ||
        FT_Load_Char(handles->face, 'H', FT_LOAD_NO_SCALE)) {
        throw BadInput("The asset {} is no usable font", asset);
    }
    capHeight = static_cast<float>(handles->face->glyph->metrics.height) / handles->face->units_per_EM;
    FT_Set_Pixel_Sizes(handles->face, 0, static_cast<FT_UInt>(DistanceField::Resolution));

    // The font keeps its face alive and the face its blob, so the constructor's own references can
    // be dropped right away.
    hb_blob_t* blob = hb_blob_create(bytes.data(), Count(bytes), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Stands here because `Handles` must be a complete type where the `unique_ptr` deletes it.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character, char32_t next) {
    // The key holds `character` in the upper 32 bits and `next` in the lower, so the two orders of
    // a pair stay apart.
    const auto [entry, isNew] = advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        // A ligature would merge the pair into one glyph, whose advance would cover both
        // characters.
        constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        const std::uint32_t pair[] = {character, next};
        hb_buffer_clear_contents(handles->buffer);
        hb_buffer_add_utf32(handles->buffer, pair, next ? 2 : 1, 0, -1);
        hb_buffer_guess_segment_properties(handles->buffer);
        hb_shape(handles->shaper, handles->buffer, &NoLigatures, 1);
        const hb_position_t advance = hb_buffer_get_glyph_positions(handles->buffer, nullptr)->x_advance;
        // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems.
        entry->second = static_cast<float>(advance) / handles->face->units_per_EM;
    }
    return entry->second;
}

DistanceField Typeface::Trace(char32_t character) const {
    // Unhinted, so that the outline is not bent to fit the pixel grid of this one size.
    if (FT_Load_Char(handles->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline& outline = handles->face->glyph->outline;
    if (outline.n_points == 0) return {};

    const DistanceMap map(Flatten(outline).edges, SpreadPixels, /*closed=*/true);
    Bitmap bitmap(map.Max() - map.Min(), Bitmap::Grey);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Bitmap rows run downwards and the map's y upwards, so row 0 takes the map's top. An
            // edge becomes 128, and a point 6.6 pixels inside becomes 191.
            const float distance = map.At({map.Min().x + x, map.Max().y - 1 - y});
            *bitmap.At(x, y) = static_cast<std::uint8_t>(128 + 127 * distance / SpreadPixels);
        }
    }
    return {bitmap, {Vec2(map.Min()) / DistanceField::Resolution, Vec2(map.Max()) / DistanceField::Resolution}};
}

}  // namespace quenzel
