/*
 * Models sunken objects, from anchors and barrels to a wreck and a skeleton, out of tubes, lathed
 * profiles, blocks and computed surfaces. Helpers in the unnamed namespace hold shapes used more
 * than once, or the hull formula that planks, deck, rail and portholes share so that they fit
 * together. Many models first derive a tilted or sunken sculptor and draw through it, which moves
 * all their parts as one. Negative z is the near side, and several models put detail there alone.
 * Openings are painted dark rather than cut.
 */
#include "tanks/art/scenery/models.h"

namespace quenzel::models {
namespace {

using Point = Sculptor::Point;

// Stands in for depth wherever something should look hollow: muzzle, jar mouth, keyhole, porthole,
// eye socket and broken planks.
constexpr Color Darkness = Color::Hex(0x1c1626);
/// Stands a ring or a lathed form up to face the viewer, and lays one on its side.
constexpr Vec3 Facing{-90, 0, 0}, Lying{0, 0, -90};

void Cask(const Sculptor& s, Color wood, Color hoop) {
    constexpr int Staves = 14;
    // The radius is 0.31 at both ends and 0.4 halfway up. Staves and hoops both use it, so a
    // change to the bulge carries the hoops along.
    const auto radiusAt = [](float height) { return 0.31f + 0.09f * std::sin(height * Pi); };
    for (int stave = 0; stave < Staves; ++stave) {
        const Color own = Shaded(wood, s.Any(0.85f, 1.12f));
        s.Surface({1, 4}, false, [&](float u, float v) {
            // Each stave darkens from 1.05 to 0.85 across its width, so the brightness steps at
            // every joint and the staves stay distinct.
            return Point{Outward(Share(stave, Staves) + u / Staves, radiusAt(v)) + Up * v,
                         Shaded(own, 1.05f - 0.2f * u)};
        });
    }
    // The profile goes in over the rim, down 0.04 and then to the centre, which leaves the lid
    // recessed.
    s.Lathe({{0.31f, 1}, {0.27f, 1}, {0.27f, 0.96f}, {0, 0.96f}}, {Shaded(wood, 1.2f), wood, Shaded(wood, 0.6f), wood},
            Staves);
    for (const float height : {0.1f, 0.3f, 0.7f, 0.9f}) {
        const float low = height - 0.035f, high = height + 0.035f;
        // Each hoop edge takes the cask radius at its own height plus 0.014, so the band slopes
        // with the bulge and stays outside the wood.
        s.Lathe({{radiusAt(low) + 0.014f, low}, {radiusAt(high) + 0.014f, high}}, {hoop, Shaded(hoop, 1.4f)}, Staves);
    }
}

/// A fluted shaft. Its top is jagged by `broken`.
void Shaft(const Sculptor& s, float radius, float height, float broken, Color marble, Color moss) {
    constexpr int Flutes = 12;
    const float seed = s.Any(0, 9);
    // Two columns per flute make the samples fall alternately on crest and groove, where the
    // cosine is 1 and -1. With one per flute, every sample would hit a crest and the fluting would
    // vanish.
    s.Surface({2 * Flutes, 5}, true, [&](float u, float v) {
        // The height is reached at v = 0.8, the fourth of five rows. The last row is left to form
        // the cap.
        const float flute = std::cos(u * 2 * Pi * Flutes), along = std::min(v * 1.25f, 1.0f);
        // The comparison counts as 1 or 0, so the rim is jagged while the cap's centre sits
        // exactly at `height`. A `broken` of 0 gives a flat top; otherwise the rim strays by at
        // most 1.5 times `broken`.
        const float top = height + broken * (std::sin(u * 2 * Pi + seed) + 0.5f * std::sin(u * 8 * Pi)) * (v < 1);
        // Moss is thickest at the foot and gone by about 0.48 of the height, where even the
        // highest sine no longer lifts the value above 0.
        const float mossy = Clamp01(0.75f - along * 2.4f + 0.4f * std::sin(u * 6 * Pi + seed));
        // At v = 1 the radius drops to 0, pulling the last row into the centre to close the top.
        const float reach = v < 1 ? radius * (1 - 0.12f * along + 0.04f * flute) : 0;
        return Point{Outward(u, reach) + Up * along * top, Shaded(Lerp(marble, moss, mossy), 0.93f + 0.08f * flute)};
    });
}

void Plinth(const Sculptor& s, Color marble, Color moss) {
    s.Block({0, 0.01f, 0}, {0.15f, 0.045f, 0.15f}, Lerp(marble, moss, 0.25f));
    s.At(Up * 0.07f).Ring(0.105f, 0.022f, marble);
}

void Coins(const Sculptor& s, Color gold, Color jewel) {
    const Sculptor bright = s.Glowing(0.45f);
    bright.Boulder(Vec3(0), {1, 0.55f, 0.7f}, {Shaded(gold, 0.7f), gold}, 12);
    for (int i = 0; i < 26; ++i) {
        const Vec3 spot = s.AnySpot(1.1f, 0.8f);
        // Coins follow a dome a little higher than the boulder beneath. The 2 on z matches the
        // boulder's 0.7 depth, and the 0.02 floor keeps the root valid for spots past the edge,
        // which then lie at about 0.09.
        const float height = 0.62f * std::sqrt(std::max(1 - spot.x * spot.x - spot.z * spot.z * 2, 0.02f));
        const Sculptor place = bright.At(spot + Up * height, {s.Any(-70, -15), 0, s.Any(-35, 35)});
        // Picks 0, 9 and 18, so three of the 26 pieces are jewels.
        if (i % 9 == 0) {
            place.Glowing(0.7f).Ball(Vec3(0), Vec3(0.17f), {jewel, Lerp(jewel, White, 0.5f)}, 5);
        } else {
            place.Lathe({{0.16f, 0}, {0.15f, 0.04f}, {0, 0.04f}}, {Shaded(gold, 0.7f), gold, Lerp(gold, White, 0.6f)},
                        7);
        }
    }
}

/// A point on the near side of the hull. `along` runs from stern to bow and `rise` from keel to rail.
Vec3 HullPoint(float along, float rise) {
    // `bow` stays 0 up to 0.6 of the length and reaches 1 at the stem. `sheer` runs from -1 at the
    // stern through 0 amidships to 1.
    const float bow = glm::smoothstep(0.6f, 1.0f, along), sheer = 2 * along - 1;
    // The beam falls to 0 at the bow, so the side meets the centre line there. The added 0.1 keeps
    // some width at the keel.
    const float beam = 0.36f * std::sqrt(rise * 0.9f + 0.1f) * (1 - bow * bow) * (0.75f + 0.25f * std::sin(along * Pi));
    // The hull lengthens towards the rail, and the rail climbs at both ends. Amidships the rail
    // point is (0, 0.56, -0.36); at the bow it is (1.1, 0.76, 0).
    return {sheer * (0.85f + 0.25f * rise), rise * (0.56f + 0.2f * sheer * sheer), -beam};
}

void Planking(const Sculptor& s, Color wood, Color trim) {
    constexpr int Strakes = 7, Planks = 8;
    for (int strake = 0; strake < Strakes; ++strake) {
        for (int plank = 0; plank < Planks; ++plank) {
            // Four neighbouring panels form the hole: strakes 1 to 3 of plank 4, and strake 2 of
            // plank 3. They keep their geometry and merely turn dark.
            const bool stoveIn = (plank == 4 && strake >= 1 && strake <= 3) || (plank == 3 && strake == 2);
            const Color own = stoveIn ? Darkness : Shaded(strake == Strakes - 2 ? trim : wood, s.Any(0.88f, 1.1f));
            s.Surface({2, 1}, false, [&](float u, float v) {
                const Vec3 point = HullPoint(Share(plank, Planks) + u / Planks, Share(strake, Strakes) + v / Strakes);
                return Point{point, Shaded(own, 0.8f + 0.3f * v)};
            });
        }
    }
}

}  // namespace

void Anchor(const Sculptor& upright, Color iron, Color rust) {
    const Sculptor s = upright.At({0, -0.02f, 0}, {0, 0, -16});
    s.Tube({{0, 0.05f, 0}, {0, 0.86f, 0}}, {0.052f, 0.036f}, {rust, iron, iron, Lerp(iron, rust, 0.5f)}, {8, 3});
    // The ring's lower edge is at 0.85, just below the shank's end at 0.86, so the two touch.
    s.At({0, 0.93f, 0}, Facing).Ring(0.08f, 0.022f, iron);
    s.Rod({-0.24f, 0.74f, 0}, {0.24f, 0.74f, 0}, 0.032f, rust);
    for (const float side : {-1.0f, 1.0f}) {
        s.Ball({side * 0.25f, 0.74f, 0}, Vec3(0.048f), {iron});
        s.Tube({{0, 0.06f, 0}, {side * 0.22f, 0.12f, 0}, {side * 0.37f, 0.32f, 0}}, {0.06f, 0.035f}, {rust, iron},
               {8, 6});
        // Squeezing the depth to 0.45 turns the round lathed cone into a flat fluke. The tilt and
        // the offset both change sign with `side`, which mirrors the pair.
        s.At({side * 0.35f, 0.27f, 0}, {0, 0, -side * 24})
            .Stretched({1, 1, 0.45f})
            .Lathe({{0, 0.02f}, {0.11f, 0}, {0, 0.22f}}, {rust, iron, iron}, 8);
    }
}

void Chain(const Sculptor& s, Color iron, Color rust) {
    constexpr int Links = 9;
    for (int i = 0; i < Links; ++i) {
        const float along = Share(i, Links - 1) - 0.5f;
        // Alternating tilts of -75 and -10 degrees make neighbouring links look threaded through
        // each other. The yaw uses the cosine of the angle whose sine sets z, so the links turn
        // with the curve.
        s.At({along * 6, 0.4f, std::sin(along * 5) * 0.8f},
             {i % 2 == 0 ? -75.0f : -10.0f, -std::cos(along * 5) * 30, 0})
            .Stretched({1.5f, 1, 1})
            .Ring(0.3f, 0.1f, Lerp(iron, rust, s.Any(0, 1)), {4, 8});
    }
}

void Barrel(const Sculptor& s, Color wood, Color hoop) {
    Cask(s.At({0, -0.05f, 0}, {-6, 0, s.Any(-9, 9)}), wood, hoop);
}

void FallenBarrel(const Sculptor& s, Color wood, Color hoop) {
    // The cask's origin is the centre of its base. At 0.28, below the base radius of 0.31, the
    // lying barrel rests partly sunk in the ground.
    Cask(s.At({-0.4f, 0.28f, 0.3f}, {0, 42, -86}), wood, hoop);
}

void Amphora(const Sculptor& upright, Color clay, Color band) {
    const Sculptor s = upright.At({0, -0.05f, 0}, {-10, 0, upright.Any(-24, 24)});
    const Color pale = Lerp(clay, White, 0.35f);
    // Thirteen points pair with thirteen colours. Points only 0.01 apart, such as 0.45 and 0.46,
    // give the painted band crisp edges. The last point drops back to 0.9 in the dark colour to
    // form the mouth, so adding a point means adding a colour too.
    s.Lathe(
        {{0.1f, 0},
         {0.17f, 0.15f},
         {0.255f, 0.36f},
         {0.275f, 0.45f},
         {0.277f, 0.46f},
         {0.285f, 0.56f},
         {0.283f, 0.57f},
         {0.245f, 0.68f},
         {0.11f, 0.78f},
         {0.09f, 0.92f},
         {0.145f, 1},
         {0.1f, 1.01f},
         {0, 0.9f}},
        {Shaded(clay, 0.7f), clay, clay, pale, band, band, pale, clay, clay, clay, pale, Shaded(clay, 0.5f), Darkness},
        14);
    for (const float side : {-1.0f, 1.0f}) {
        // Both ends lie inside the wall: 0.08 against a neck of about 0.09, and 0.22 against a
        // shoulder of about 0.25. No gap shows where the handles join.
        s.Tube({{side * 0.08f, 0.9f, 0}, {side * 0.23f, 0.91f, 0}, {side * 0.28f, 0.8f, 0}, {side * 0.22f, 0.67f, 0}},
               {0.026f}, {clay}, {5, 6});
    }
}

void Cannon(const Sculptor& s, Color metal, Color wood) {
    const Sculptor gun = s.At({-0.55f, 0.45f, 0}, {0, 0, -72});
    const Color bright = Shaded(metal, 1.45f);
    // The profile turns inward at 1.5 and retreats to 1.3 on the axis, giving a dark bore 0.2
    // deep.
    gun.Lathe({{0, -0.08f},
               {0.16f, -0.03f},
               {0.22f, 0.1f},
               {0.2f, 0.6f},
               {0.145f, 1.35f},
               {0.19f, 1.44f},
               {0.18f, 1.5f},
               {0.11f, 1.5f},
               {0, 1.3f}},
              {metal, metal, metal, metal, metal, bright, bright, Darkness, Darkness});
    gun.Ball({0, -0.13f, 0}, Vec3(0.075f), {bright});
    for (const float place : {0.16f, 0.62f}) gun.At(Up * place).Ring(0.215f - place * 0.03f, 0.028f, bright);
    s.Block({-0.18f, 0.26f, 0}, {0.5f, 0.13f, 0.24f}, wood);
    s.Block({-0.02f, 0.46f, 0}, {0.24f, 0.09f, 0.24f}, Shaded(wood, 1.1f));
    // Both wheels stand at the near side, z = -0.25.
    for (const float x : {-0.48f, 0.14f}) {
        const Sculptor wheel = s.At({x, 0.19f, -0.25f}, Facing);
        wheel.Lathe({{0.21f, 0}, {0.21f, 0.07f}, {0.16f, 0.08f}, {0, 0.06f}},
                    {metal, metal, Shaded(wood, 1.25f), wood});
        wheel.Ball(Up * 0.08f, Vec3(0.05f), {bright}, 6);
    }
}

void Cannonballs(const Sculptor& s, Color iron, Color shine) {
    // Centres at 0.25 with a radius of 0.33 sink the lower balls slightly. The front two are 0.66
    // apart and just touch, the fourth rests on the three, and the fifth has rolled away.
    for (const Vec3 place : {Vec3(-0.33f, 0.25f, -0.2f), Vec3(0.33f, 0.25f, -0.2f), Vec3(0, 0.25f, 0.35f),
                             Vec3(0, 0.75f, 0), Vec3(1.15f, 0.22f, -0.5f)}) {
        s.Ball(place, Vec3(0.33f), {iron, iron, shine}, 10);
    }
}

void Chest(const Sculptor& s, Color wood, Color gold) {
    const Sculptor metal = s.Glowing(0.35f);
    for (const float height : {0.06f, 0.22f, 0.38f}) {
        s.Block({0, height, 0}, {0.52f, 0.08f, 0.3f}, Shaded(wood, s.Any(0.85f, 1.1f)));
    }
    metal.Block({0, 0.45f, 0}, {0.54f, 0.025f, 0.32f}, gold);
    for (const float x : {-0.49f, -0.24f, 0.24f, 0.49f})
        metal.Block({x, 0.21f, 0}, {0.04f, 0.23f, 0.315f}, Shaded(gold, 0.9f));
    metal.Block({0, 0.33f, -0.31f}, {0.08f, 0.1f, 0.02f}, gold);
    // Set 0.02 nearer than the lock plate, so the keyhole shows in front of it.
    s.Block({0, 0.32f, -0.33f}, {0.018f, 0.04f, 0.01f}, Darkness);
    Coins(s.At({0, 0.46f, 0}, Vec3(0), 0.42f), gold, Color::Hex(0xff4f7e));

    // The first step goes to the hinge on the back edge and swings the lid up; the second moves
    // from there to the lid's middle. Parts can then be modelled around the centre, yet turn about
    // the hinge. Swapping the steps would break that.
    const Sculptor lid = s.At({0, 0.47f, 0.3f}, {78, 0, 0}).At({0, 0, -0.3f});
    // Three rows give v = 0, 1/3, 2/3 and 1. The outer two collapse to the axis and the inner two
    // carry the half-round shell, so one surface makes both the lid and its ends. Another row
    // count would spoil this.
    lid.At(Vec3(0), Lying).Surface({8, 3}, false, [&](float u, float v) {
        const bool isEnd = v == 0 || v == 1;
        return Point{Outward(0.25f + u / 2, isEnd ? 0 : 0.3f) + Up * (v < 0.5f ? -0.52f : 0.52f), wood};
    });
    lid.Block(Vec3(0), {0.5f, 0.01f, 0.28f}, Color::Hex(0xc2364f));
    for (const float side : {-1.0f, 1.0f}) {
        lid.Glowing(0.5f).Block({side * 0.5f, 0, 0}, {0.04f, 0.03f, 0.31f}, gold);
        lid.Glowing(0.5f).Block({0, 0, side * 0.28f}, {0.54f, 0.03f, 0.035f}, gold);
    }
}

void Gold(const Sculptor& s, Color gold, Color jewel) {
    Coins(s.At(Vec3(0), Vec3(0), 1.4f), gold, jewel);
}

void Column(const Sculptor& upright, Color marble, Color moss) {
    const Sculptor s = upright.At(Vec3(0), {0, 20, upright.Any(-4, 4)});
    Plinth(s, marble, moss);
    Shaft(s, 0.095f, 0.9f, 0, marble, moss);
    // Starts at 0.87, inside the 0.9 shaft, so the capital leaves no gap.
    s.Lathe({{0.085f, 0.87f}, {0.105f, 0.89f}, {0.125f, 0.94f}}, {marble});
    s.Block({0, 0.965f, 0}, {0.15f, 0.028f, 0.13f}, marble);
    for (const float x : {-0.125f, 0.125f}) s.Rod({x, 0.905f, -0.11f}, {x, 0.905f, 0.11f}, 0.042f, marble, 8);
}

void BrokenColumn(const Sculptor& s, Color marble, Color moss) {
    const Sculptor stump = s.At(Vec3(0), {0, -15, 3}, 2);
    Plinth(stump, marble, moss);
    Shaft(stump, 0.095f, 0.45f, 0.04f, marble, moss);
    // The fallen piece is drawn through `s`, not the stump, so its placing is independent. At
    // double scale its radius is 0.17 with the axis at 0.13, which beds it in the ground.
    Shaft(s.At({0.3f, 0.13f, -0.15f}, {0, 32, -88}, 2), 0.085f, 0.26f, 0.015f, marble, Lerp(marble, moss, 0.4f));
}

void Hull(const Sculptor& upright, Color wood, Color trim) {
    const Sculptor s = upright.At({0, -0.07f, 0}, {-6, 0, 7});
    Planking(s, wood, trim);
    s.Surface({10, 1}, false, [&](float u, float v) {
        // The z factor runs from 1 to -1, stretching the near edge across to its mirror image. A
        // rise of 0.97 keeps the deck just below the rail.
        return Point{HullPoint(u, 0.97f) * Vec3(1, 1, 1 - 2 * v), Shaded(wood, 0.8f)};
    });
    std::vector<Vec3> rail;
    // Eleven points, with the last one exactly at the bow.
    for (int i = 0; i <= 10; ++i) rail.push_back(HullPoint(Share(i, 10), 1));
    s.Tube(rail, {0.022f}, {Shaded(wood, 1.3f)}, {5, 10});
    s.Tube({HullPoint(1, 0), HullPoint(1, 1), {1.5f, 0.98f, 0}}, {0.035f, 0.035f, 0.012f}, {Shaded(wood, 1.15f)},
           {5, 2});

    s.Block({-0.8f, 0.78f, 0}, {0.27f, 0.14f, 0.26f}, Shaded(wood, 1.1f));
    s.Block({-0.8f, 0.93f, 0}, {0.31f, 0.02f, 0.29f}, trim);
    const Color lamp = Color::Hex(0xffd97a);
    for (const float x : {-0.95f, -0.8f, -0.65f}) s.Glowing().Block({x, 0.82f, -0.26f}, {0.04f, 0.05f, 0.01f}, lamp);
    for (const float along : {0.15f, 0.3f, 0.68f, 0.8f}) {
        // The 0.012 shift towards the viewer keeps the portholes from sinking into the planking
        // they are placed on.
        const Sculptor port = s.At(HullPoint(along, 0.6f) - Vec3(0, 0, 0.012f), Facing);
        port.Ring(0.05f, 0.014f, Color::Hex(0xd9a640), {4, 10});
        port.Lathe({{0.05f, 0.005f}, {0, 0.005f}}, {Darkness}, 10);
    }
}

void Mast(const Sculptor& upright, Color wood, Color sail) {
    const Sculptor s = upright.At(Vec3(0), {0, 0, 8});
    s.Tube({Vec3(0), Up}, {0.02f, 0.009f}, {wood}, {6, 1});
    s.Lathe({{0, 0.84f}, {0.04f, 0.84f}, {0.05f, 0.89f}, {0, 0.88f}}, {wood, Shaded(wood, 1.3f)}, 8);
    s.Rod({-0.22f, 0.78f, -0.02f}, {0.22f, 0.8f, -0.02f}, 0.009f, wood, 5);
    const Sculptor cloth = s.Swaying(0.018f).Glowing(0.25f);
    cloth.Surface({12, 4}, false, [&](float u, float v) {
        // The hem length varies with u, giving a ragged lower edge. It is multiplied by 1 - v
        // below, so the top edge stays straight along the yard.
        const float hem = 0.24f + 0.035f * std::sin(u * 37) + 0.06f * std::sin(u * 5);
        // The bulge is 0 at the yard and at both side edges, so the sail billows towards the
        // viewer while staying attached.
        const float belly = 0.06f * std::sin(u * Pi) * std::sin((1 - v) * 2);
        return Point{{(u - 0.5f) * (0.46f - 0.05f * v), 0.78f + 0.02f * u - hem * (1 - v), -0.03f - belly},
                     Shaded(sail, 0.84f + 0.1f * v + 0.05f * std::cos(u * 12 * Pi))};
    });
    s.Swaying(0.01f).Leaf({{0, 0.97f, 0}, {0.07f, 0.96f, 0}, {0.15f, 0.975f, 0}}, {0.028f, 0}, {Color::Hex(0xe8453c)},
                          {1, 4});
}

void Ribs(const Sculptor& s, Color shadow, Color bone) {
    constexpr int Pairs = 5, Vertebrae = 16;
    const std::vector<Vec3> spine{
        {-0.75f, 0.55f, 0}, {-0.3f, 0.9f, 0}, {0.35f, 0.78f, 0}, {1, 0.3f, 0}, {1.6f, 0.05f, 0}};
    const Sculptor pale = s.Glowing(0.25f);
    pale.Tube(spine, {0.05f, 0.05f, 0.02f}, {shadow}, {5, 12});
    for (int i = 0; i <= Vertebrae; ++i) {
        const float size = 0.1f - 0.05f * Share(i, Vertebrae);
        const Vec3 place = SplineThrough(spine, Share(i, Vertebrae));
        pale.Ball(place, {size * 0.75f, size, size}, {shadow, bone}, 6);
        pale.Tube({place, place + Vec3(0.6f, 2.1f, 0) * size}, {size * 0.45f, size * 0.1f}, {bone}, {4, 1});
    }
    for (int i = 0; i < Pairs; ++i) {
        // The five pairs hang between shares 0.1 and 0.56 of the spine, leaving the tail bare.
        const Vec3 top = SplineThrough(spine, 0.1f + 0.115f * static_cast<float>(i));
        for (const float side : {-1.0f, 1.0f}) {
            const std::vector<Vec3> rib{top,
                                        {top.x - 0.12f, top.y * 0.78f, side * 0.3f},
                                        {top.x - 0.14f, top.y * 0.35f, side * 0.42f},
                                        {top.x, -0.03f, side * 0.32f}};
            // Near ribs are mostly bone coloured and far ones wholly in shadow, which separates
            // the two rows.
            pale.Tube(rib, {0.04f, 0.048f, 0.02f}, {side < 0 ? bone : shadow, side < 0 ? bone : shadow, shadow},
                      {5, 7});
        }
    }
}

void Skull(const Sculptor& s, Color shadow, Color bone) {
    const Sculptor pale = s.Glowing(0.25f);
    pale.Tube({{0.75f, 0.55f, 0},
               {0.62f, 0.56f, 0},
               {0.2f, 0.62f, 0},
               {-0.5f, 0.55f, 0},
               {-1.2f, 0.38f, 0},
               {-1.32f, 0.35f, 0}},
              {0, 0.3f, 0.42f, 0.24f, 0.09f, 0}, {bone}, {10, 10});
    for (const float side : {-1.0f, 1.0f}) {
        pale.Tube({{0.45f, 0.3f, side * 0.3f}, {-0.3f, 0.06f, side * 0.42f}, {-1.35f, 0.08f, side * 0.08f}},
                  {0.12f, 0.08f, 0.04f}, {bone, shadow, bone}, {6, 6});
    }
    for (int i = 0; i < 6; ++i) {
        // Teeth run along the near side, with z moving from -0.42 to -0.145 as the jaw narrows
        // towards the snout.
        const Vec3 gum(-0.2f - 0.18f * static_cast<float>(i), 0.1f, -0.42f + 0.055f * static_cast<float>(i));
        pale.Tube({gum, gum + Up * 0.17f}, {0.04f, 0}, {bone}, {4, 1});
    }
    // Drawn with `s` rather than `pale`, so the socket does not pick up the skull's glow.
    s.Ball({0.18f, 0.68f, -0.36f}, {0.16f, 0.13f, 0.08f}, {Darkness});
}

}  // namespace quenzel::models
