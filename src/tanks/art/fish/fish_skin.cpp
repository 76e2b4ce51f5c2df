/*
 * Paints the side view of a fish species in software and decides where each part of it lies.
 * SkinLayout fixes the rectangles and the pixel size; SkinPainter then lays fins, body, marks,
 * shading, mouth, eyes and the loose side fin over one another in a shared float buffer, and turns
 * that into bytes at the end. A shape becomes pixels in three steps: Measure makes a distance map
 * of its outline, ForEachSpot visits the pixels near it, and Coverage turns depth into an edge
 * that Cover or Dye blends in.
 */
#include "tanks/art/fish/fish_skin.h"

#include "base/random.h"
#include "engine/draw/distance_map.h"
#include "tanks/art/spline.h"

namespace quenzel {
namespace {

constexpr float LongestSidePixels = 420;
/// Keeps neighbours on the skin apart even in its smallest copies.
constexpr float Margin = 4;
/// How far in from the outline the body is shaded, and how far out from it fins reach their tip colour.
constexpr float ShadingDepth = 11;
// Holds for a fin whose middle is 50 units from where its rays meet; PaintFin scales it for
// others.
constexpr float RaysPerRadian = 13;
constexpr Color Ink = Color::Hex(0x14213d);

using Lines = std::vector<std::vector<Vec2>>;
using Ground = MarkDesign::Ground;

// Fills boxes with a staggered grid of dots. Only the first and last points of a curve count, as
// the lowest and highest corner. Rows are 0.87 of the spacing apart, about the height of an
// equilateral triangle, so neighbours are nearly equally far from each other. Where there are
// areas, the spacing must be positive, or the loops never advance.
Lines Strew(const Paths& areas, float spacing) {
    constexpr float Jitter = 0.16f;
    Random chance;
    Lines dots;
    for (const auto& corners : areas.curves) {
        const Vec2 min = corners.front().place, max = corners.back().place;
        bool indented = false;
        for (float y = min.y; y <= max.y; y += spacing * 0.87f, indented = !indented) {
            for (float x = min.x + (indented ? spacing / 2 : 0); x <= max.x; x += spacing) {
                // Each dot is a line of one point, which PaintMark swells into a disc.
                dots.push_back({Vec2(x, y) + Around(chance.Float(0, 1)) * spacing * Jitter});
            }
        }
    }
    return dots;
}

/// Rows of overlapping arcs: 1 on a scale's rim and 0 at its root.
float ScalePattern(Vec2 point) {
    // Centres stand half a unit apart in x, and each column is shifted by half a unit in y. The
    // column farther right is tried first, so its scales overlap those behind. At (0, 0.5) the
    // first candidate is 1, its centre (0.5, 0.5) is 0.5 away, and the result is about 0.75.
    const float column = std::ceil(point.x * 2);
    for (const float candidate : {column + 1, column}) {
        const float stagger = candidate / 2;
        const float distance = glm::length(point - Vec2(candidate / 2, std::round(point.y - stagger) + stagger));
        if (distance < 0.62f) return glm::smoothstep(0.25f, 0.62f, distance);
    }
    return 0;
}

class SkinPainter {
public:
    // The order of the members matters: the density needs the layout, and Measure needs both to
    // build the body's map. The design is held by reference and must outlive the painter.
    explicit SkinPainter(const FishDesign& design)
        : design(design),
          layout(design),
          density(Vec2(layout.pixels) / layout.whole.Size()),
          pixels(layout.pixels.x * layout.pixels.y),
          body(Measure(TrunkOutlines(), ShadingDepth, true)) {}

    Bitmap Paint() {
        // Fins come first so that the body covers their roots. The shading follows the marks, so
        // it darkens them too, while the mouth and eyes come later and stay clear of it.
        for (const FinDesign& fin : design.Fins) {
            for (const auto& outline : fin.Outline.Flattened(true)) PaintFin(outline, fin);
        }
        PaintBody();
        for (const MarkDesign& mark : design.Marks) PaintMark(mark);
        ShadeBody();
        PaintMark({.Stroke = design.Mouth, .Width = 1.3f, .Color = Ink.WithAlpha(0.8f)});
        for (const auto& eye : design.Eyes.curves) PaintEye(eye.front().place);
        PaintSideFin();

        Bitmap bitmap(layout.pixels);
        for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) {
            const Vec4 pixel = pixels[i / 4];
            // No channel may exceed alpha in a premultiplied pixel, so each is capped by it.
            bitmap.bytes[i] = static_cast<std::uint8_t>(std::min(pixel[static_cast<int>(i % 4)], pixel.a) * 255);
        }
        // The buffer starts at the bottom, but SkinLayout::Uv counts from the top.
        bitmap.FlipRows();
        return bitmap;
    }

private:
    /// A pixel that is being painted. Its measures are in the drawing's units.
    struct Spot {
        Vec2 place;
        /// How far inside the shape, and inside the body.
        float depth;
        float bodyDepth;
        Vec4& pixel;
    };

    Lines TrunkOutlines() const {
        Lines outlines;
        for (const Trunk& trunk : design.trunks) outlines.push_back(trunk.Outline());
        return outlines;
    }

    // Turns lines into edges in pixels. A closed line starts its pen on the last point, so the
    // first edge closes the loop. An open one starts on its own first point, which gives an edge
    // of no length and lets a single point count as a line. No line may be empty. The reach gets
    // one pixel more for the soft edge.
    DistanceMap Measure(const Lines& lines, float reach, bool closed) const {
        std::vector<Edge> edges;
        const auto toPixels = [&](Vec2 point) { return (point - layout.whole.min) * density; };
        for (const auto& line : lines) {
            Vec2 pen = closed ? line.back() : line.front();
            for (const Vec2 point : line) edges.push_back({toPixels(std::exchange(pen, point)), toPixels(point)});
        }
        return {edges, reach * density.x + 1, closed};
    }

    /// Visits the pixels that lie no more than `outside` outside the shape.
    template <class Visit>
    void ForEachSpot(const DistanceMap& shape, float outside, const Visit& visit) {
        const glm::ivec2 min = glm::max(shape.Min(), 0), max = glm::min(shape.Max(), layout.pixels);
        const float unit = 1 / density.x;
        for (glm::ivec2 p = min; p.y < max.y; ++p.y) {
            for (p.x = min.x; p.x < max.x; ++p.x) {
                const float depth = shape.At(p) * unit;
                // Half a pixel of slack keeps the pixels that the outline only partly covers.
                if (depth < -outside - unit / 2) continue;
                const Vec2 place = layout.whole.min + (Vec2(p) + 0.5f) * unit;
                visit(Spot{place, depth, body.At(p) * unit, pixels[p.y * layout.pixels.x + p.x]});
            }
        }
    }

    // A ramp centred on the outline, one pixel wide plus `soft`. At 2 pixels to a unit and no
    // softness, depths of -0.25, 0 and 0.25 give 0, 0.5 and 1.
    float Coverage(float depth, float soft = 0) const { return Clamp01(depth / (soft + 1 / density.x) + 0.5f); }

    static void Cover(Vec4& pixel, Color color, float coverage) {
        pixel = Lerp(pixel, Vec4(color.r, color.g, color.b, 1), color.a * coverage);
    }

    /// Changes the colour of what is there and leaves its alpha.
    static void Dye(Vec4& pixel, Color color, float coverage) {
        pixel = Lerp(pixel, Vec4(color.r, color.g, color.b, 1) * pixel.a, color.a * coverage);
    }

    /// `outward` gives 0 at the fin's base and 1 at its tip.
    template <class Outward>
    void PaintRayed(const std::vector<Vec2>& outline, Vec2 root, float rays, const FinDesign& fin, Outward outward) {
        constexpr float EdgeWidth = 1.5f;
        const Color base = fin.Base.value_or(design.FinBase), tip = fin.Tip.value_or(design.FinTip);
        ForEachSpot(Measure({outline}, EdgeWidth + 1, true), 0, [&](const Spot& spot) {
            const Vec2 ray = spot.place - root;
            // The angle is measured from the tailward direction, so its jump from -Pi to Pi falls
            // toward the nose. There is one dark ray in each 1 / rays radians, and the fourth
            // power below keeps it narrow.
            const float wave = std::sin(std::atan2(ray.y, -ray.x) * rays * Pi);
            const float reach = Clamp01(outward(spot));
            Color color = Shaded(Lerp(base, tip, reach), 1 - design.Rays * wave * wave * wave * wave);
            const float rim = Coverage((design.FinEdge ? EdgeWidth : 0.7f) - spot.depth);
            color = Lerp(color, design.FinEdge.value_or(Shaded(base, 0.8f)), rim);
            Cover(spot.pixel, color, Coverage(spot.depth));
        });
    }

    // The rays meet at a root set forward and across the middle line from the fin. Their number
    // per radian grows with the root's distance, so at the fin's middle they are always 50 / 13,
    // or about 3.8, units apart.
    void PaintFin(const std::vector<Vec2>& outline, const FinDesign& fin) {
        Vec2 middle(0);
        for (const Vec2 point : outline) middle += point / static_cast<float>(outline.size());
        const Vec2 root(middle.x * 0.6f + 12, middle.y * -0.2f);
        const float rays = RaysPerRadian * glm::distance(middle, root) / 50;
        // 0 on the body's outline and 1 at ShadingDepth outside it; inside the body it is negative
        // and PaintRayed clamps it.
        PaintRayed(outline, root, rays, fin, [](const Spot& spot) { return -spot.bodyDepth / ShadingDepth; });
    }

    void PaintSideFin() {
        // Drawn with its hinge at the origin and about one unit long toward the tail, then scaled
        // by SideFinSize.
        const Paths fan{{{{{0, 0.08f}, true},
                          {{-0.5f, 0.3f}},
                          {{-0.95f, 0.25f}},
                          {{-0.9f, -0.15f}},
                          {{-0.55f, -0.32f}},
                          {{0, -0.08f}, true}}}};
        const Vec2 hinge(layout.sideFin.max.x - Margin / 2, layout.sideFin.Center().y);
        std::vector<Vec2> outline = fan.Flattened(true).front();
        for (Vec2& point : outline) point = hinge + point * design.SideFinSize;
        PaintRayed(outline, hinge + Vec2(3, 0), 5, {},
                   [&](const Spot& spot) { return glm::distance(spot.place, hinge) / design.SideFinSize; });
    }

    void PaintBody() {
        const Trunk& trunk = design.trunks.front();
        const Trunk::Rib middle = trunk.RibAt(0.45f);
        ForEachSpot(body, 0, [&](const Spot& spot) {
            // Toward the ends the belly follows the outline up.
            const Vec2 across = middle.belly - middle.back;
            // 0 at the back and 1 at the belly of one rib, which serves as the ruler for the whole
            // body.
            const float low = glm::dot(spot.place - middle.back, across) / glm::dot(across, across);
            const float nearBelly = low > 0.5f ? (low - 0.5f) * (1 - spot.depth / ShadingDepth) * 0.8f : 0;
            const Color color = Lerp(design.Back, design.Belly, glm::smoothstep(0.35f, 1.0f, low + nearBelly));
            Cover(spot.pixel, color, Coverage(spot.depth));
        });
    }

    void PaintMark(const MarkDesign& mark) {
        const auto paint = [&](const Lines& lines, bool closed) {
            // A line has no inside, so its depth is at most 0 until half the width is added.
            const float swell = closed ? 0 : mark.Width / 2;
            const float border = mark.Border ? mark.BorderWidth : 0;
            const float outside = swell + border + mark.Soft / 2;
            ForEachSpot(Measure(lines, outside, closed), outside, [&](const Spot& spot) {
                // Free marks may paint on clear water. The others only dye what is there, and
                // those on the body also fade out at its outline.
                const auto apply = mark.On == Ground::Free ? Cover : Dye;
                const float ground = mark.On == Ground::Body ? Coverage(spot.bodyDepth + 0.2f) : 1;
                const float depth = spot.depth + swell;
                if (mark.Border) apply(spot.pixel, *mark.Border, ground * Coverage(depth + border, mark.Soft));
                apply(spot.pixel, mark.Color, ground * Coverage(depth, mark.Soft));
            });
        };
        paint(mark.Fill.Flattened(true), true);
        paint(mark.Stroke.Flattened(false), false);
        paint(Strew(mark.Spots, mark.Spacing), false);
    }

    void ShadeBody() {
        ForEachSpot(body, 0, [&](const Spot& spot) {
            // Cubed below, so the shadow hugs the outline: halfway in, at 5.5 units, it is down to
            // 0.2 / 8 = 0.025.
            const float edge = 1 - Clamp01(spot.depth / ShadingDepth);
            float shade = 0.2f * edge * edge * edge + 0.12f * Coverage(0.7f - spot.depth);
            if (design.Scales > 0) {
                const float behindHead = 1 - glm::smoothstep(12.0f, 24.0f, spot.place.x);
                shade += 0.1f * ScalePattern(spot.place / design.Scales) * behindHead * (1 - edge * edge);
            }
            // Shadows keep their colour instead of turning grey.
            const Vec4 own = spot.pixel;
            // Squaring widens the gap between channels: 0.8 and 0.4 become 0.64 and 0.16.
            const Color deeper = Shaded({own.r * own.r, own.g * own.g, own.b * own.b}, 0.45f);
            Dye(spot.pixel, deeper, shade * 1.6f * Coverage(spot.depth));
        });
    }

    // Stacks discs from the dark rim to the highlights, each over the last. Offsets and radii are
    // shares of EyeSize, and the iris and pupil sit toward the nose.
    void PaintEye(Vec2 center) {
        const auto disc = [&](Vec2 offset, float radius, Color color) {
            const Paths dot{{{{center + offset * design.EyeSize, false}}}};
            PaintMark({.Stroke = dot, .Width = 2 * radius * design.EyeSize, .Color = color, .On = Ground::Free});
        };
        disc({0, 0}, 1.1f, Ink.WithAlpha(0.55f));
        disc({0, 0}, 1, Color::Hex(0xdbe7f3));
        disc({0.03f, 0.08f}, 0.9f, White);
        disc({0.18f, 0}, 0.68f, design.Iris);
        disc({0.2f, 0}, 0.48f, Color::Hex(0x0a1226));
        disc({0.38f, 0.3f}, 0.23f, White);
        disc({-0.05f, -0.3f}, 0.1f, White.WithAlpha(0.7f));
    }

    const FishDesign& design;
    SkinLayout layout;
    /// Pixels to a unit of the drawing.
    Vec2 density;
    /// Premultiplied, the bottom row first.
    std::vector<Vec4> pixels;
    DistanceMap body;
};

}  // namespace

SkinLayout::SkinLayout(const FishDesign& design) : fish(design.Extent().Grown(Vec2(Margin))) {
    const Vec2 finSize = Vec2(1, 0.7f) * design.SideFinSize + Margin;
    sideFin = {fish.min - Vec2(0, finSize.y), fish.min + Vec2(finSize.x, 0)};
    whole = {sideFin.min, fish.max};
    const float density = LongestSidePixels / std::max(whole.Width(), whole.Height());
    // Rounding up would leave the pixels slightly oblong, so `whole` grows to match. A 100 by 55.1
    // drawing has a density of 4.2 and 420 by 232 pixels, and becomes about 55.24 high. Measure
    // and ForEachSpot rely on this when they use density.x for both axes.
    pixels = glm::ceil(whole.Size() * density);
    whole.max = whole.min + Vec2(pixels) / density;
}

Bitmap PaintSkin(const FishDesign& design) {
    return SkinPainter(design).Paint();
}

}  // namespace quenzel
