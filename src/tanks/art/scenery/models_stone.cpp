/*
 * Builds stone scenery by sending shapes to a Sculptor: plain boulders, parametric surfaces, tubes
 * and leaves. Simple pieces scatter a few randomly sized boulders, while the spire, crystals and
 * vent compute each surface point from u (round the axis) and v (foot to top). Random values that
 * shape a surface are drawn before its callback and captured, so every point of one surface agrees
 * on them. Child sculptors made with At and Glowing place, tilt, scale or light a part, leaving
 * its own formula unchanged.
 */
#include "tanks/art/scenery/models.h"

namespace quenzel::models {

using Point = Sculptor::Point;

void Rocks(const Sculptor& s, Color base, Color top) {
    // One draw picks the side for the second boulder. The third uses -side, so the two small ones
    // always flank the big one.
    const float side = s.Any(0, 1) < 0.5f ? -1.0f : 1.0f;
    s.Boulder({0, 0.15f, 0}, {s.Any(0.95f, 1.25f), 0.8f, 0.8f}, {base, base, top}, 18);
    s.Boulder({side * 1.05f, 0.05f, -0.4f}, {0.62f, 0.45f, 0.5f}, {base, top}, 12);
    s.Boulder({-side * 0.75f, 0, -0.85f}, {0.36f, 0.26f, 0.3f}, {base, top}, 10);
}

void Pebbles(const Sculptor& s, Color base, Color top) {
    for (int i = 0; i < 4; ++i) {
        // One factor scales the whole vector, so pebbles differ in size but keep the 1.3 : 0.8 : 1
        // proportions.
        const float size = s.Any(0.45f, 1);
        s.Boulder(s.AnySpot(4, 4), Vec3(1.3f, 0.8f, 1) * size, {base, Lerp(base, top, s.Any(0.5f, 1))}, 8);
    }
}

void Ridge(const Sculptor& s, Color base, Color top) {
    s.Boulder({0, 0, 0}, {s.Any(0.7f, 1), 1, 0.3f}, {base, top}, 20);
    // The flanks draw separate heights of 0.5 to 0.8, staying below the middle boulder's fixed 1.
    for (const float side : {-1.0f, 1.0f})
        s.Boulder({side * 0.75f, 0, -0.1f}, {0.6f, s.Any(0.5f, 0.8f), 0.2f}, {base, top});
}

void Spire(const Sculptor& s, Color base, Color top) {
    const Vec3 seed{s.Any(0, 9), s.Any(0, 9), s.Any(0, 9)};
    s.Surface({9, 22}, true, [&](float u, float v) {
        // The u term makes one whole turn, so u = 0 and u = 1 give the same ledge and the closed
        // surface has no seam. The sum stays within ±0.26.
        const float ledge = 0.16f * std::sin(v * 17 + seed.x) + 0.1f * std::sin(v * 31 + u * 2 * Pi + seed.y);
        // The last factor is nearly 1 until high up (about 0.75 at v = 0.9) and 0 at v = 1, which
        // closes the tip. A v above 1 would put a negative number under the root.
        const float radius = Lerp(0.24f, 0.07f, std::sqrt(v)) * (1 + ledge) * std::sqrt(1 - std::pow(v, 8.0f));
        const Vec3 middle(0.04f * std::sin(v * 4 + seed.z), v * 1.08f - 0.08f, 0);
        // The ledge pushes v + ledge outside 0 to 1 near the ends, hence the clamp.
        return Point{middle + Outward(u, radius), Lerp(base, top, Clamp01(v + ledge))};
    });
}

void Arch(const Sculptor& s, Color stone, Color moss) {
    constexpr int Stones = 11;
    const std::vector<Vec3> span{{-0.52f, 0.02f, 0}, {-0.46f, 0.5f, 0}, {-0.2f, 0.84f, 0},
                                 {0.2f, 0.82f, 0},   {0.47f, 0.46f, 0}, {0.55f, 0.02f, 0}};
    // A darker core runs under the boulders, so gaps between them show shaded stone rather than
    // daylight.
    s.Tube(span, {0.17f, 0.12f, 0.1f, 0.1f, 0.12f, 0.17f}, {Shaded(stone, 0.75f)}, {8, 14});
    // The inclusive bound gives twelve boulders, with one exactly on each foot of the span.
    for (int i = 0; i <= Stones; ++i) {
        const float share = Share(i, Stones), size = 0.15f + 0.12f * std::abs(share - 0.5f) + s.Any(0, 0.025f);
        const Color own = Shaded(stone, s.Any(0.9f, 1.12f));
        s.Boulder(SplineThrough(span, share) - Up * 0.03f, {size, size * 0.95f, size}, {own, own, own, moss}, 12);
    }
    for (const float x : {-0.22f, -0.12f, 0.08f, 0.2f}) {
        // The strand's middle point is at 0.68, so an end of at most 0.62 keeps it hanging
        // downwards.
        const float end = s.Any(0.45f, 0.62f);
        s.Swaying(0.02f).Leaf({{x, 0.8f, -0.1f}, {x + 0.02f, 0.68f, -0.1f}, {x, end, -0.1f}}, {0.015f, 0.022f, 0},
                              {moss});
    }
}

void Crystals(const Sculptor& s, Color base, Color tip) {
    constexpr int Faces = 6, Shards = 8;
    // Pairs of radius and height: the shard widens up to 0.76, then closes to a point at 1. Two
    // bands join these three points.
    const std::vector<Vec2> profile{{0.075f, 0}, {0.125f, 0.76f}, {0, 1}};
    s.Boulder({0, 0, 0}, {0.36f, 0.12f, 0.28f}, {Shaded(base, 0.4f), Shaded(base, 0.8f)}, 10);
    for (int i = 0; i < Shards; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f, out = Share(i, Shards);
        const Vec3 foot(side * out * 0.2f, 0, -out * 0.16f);
        // Later shards stand further out, lean more and shrink. The first leans 4 degrees at full
        // scale; the last, with out = 0.875, leans 49.5 degrees at scale 0.475.
        const Sculptor shard = s.Glowing(0.6f).At(foot, {-out * 20, 0, -side * (4 + out * 52)}, 1 - out * 0.6f);
        const float twist = s.Any(0, 1);
        for (int face = 0; face < Faces; ++face) {
            const float light = face % 2 == 0 ? 1.1f : 0.85f;
            for (int band = 0; band < 2; ++band) {
                shard.Surface({1, 1}, false, [&](float u, float v) {
                    const Vec2 point = Lerp(profile[band], profile[band + 1], v);
                    const Color color =
                        Blend({base, tip, Lerp(tip, White, 0.7f)}, band == 0 ? v * 0.5f : 0.7f + v * 0.3f);
                    return Point{Outward(twist + Share(face, Faces) + u / Faces, point.x) + Up * point.y,
                                 Shaded(color, light)};
                });
            }
        }
    }
}

void Vent(const Sculptor& s, Color stone, Color ember) {
    const auto chimney = [&](const Sculptor& at) {
        // Drawn per call, so the three chimneys get different lumps.
        const float seed = s.Any(0, 9);
        at.Surface({12, 12}, true, [&](float u, float v) {
            const float lump = 0.12f * std::sin(v * 22 + seed) + 0.07f * std::sin(u * 6 * Pi + v * 7);
            // The lumps fade out towards v = 1, leaving a round mouth of radius 0.085 that the
            // 0.09 ember ball covers.
            const float radius = Lerp(0.3f, 0.085f, std::sqrt(v)) * (1 + lump * (1 - v * v));
            const Color color = Lerp(Shaded(stone, 1 + lump * 2), ember, glm::smoothstep(0.7f, 1.1f, v - lump));
            return Point{Outward(u, radius) + Up * (v - 0.03f), color};
        });
        at.Glowing().Ball({0, 0.97f, 0}, {0.09f, 0.035f, 0.09f}, {ember, Lerp(ember, Color::Hex(0xfff3a0), 0.9f)});
        for (const float turn : {0.66f, 0.82f}) {
            // These radii lie slightly outside the unlumped wall, for example 0.21 against about
            // 0.19 at height 0.22, so the glowing seam is not buried.
            const std::vector seam{Outward(turn, 0.092f) + Up * 0.95f, Outward(turn + 0.04f, 0.135f) + Up * 0.7f,
                                   Outward(turn - 0.03f, 0.175f) + Up * 0.45f, Outward(turn, 0.21f) + Up * 0.22f};
            at.Glowing().Tube(seam, {0.016f, 0.014f, 0.01f, 0}, {ember, Shaded(ember, 0.7f)}, {4, 7});
        }
    };
    chimney(s);
    chimney(s.At({0.27f, 0, -0.12f}, {0, 0, -10}, 0.5f));
    chimney(s.At({-0.25f, 0, -0.16f}, {0, 0, 12}, 0.32f));
}

}  // namespace quenzel::models
