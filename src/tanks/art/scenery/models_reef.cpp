/*
 * Builds reef animals from tubes, balls, leaves, turned profiles and curved surfaces. The
 * functions derive sculptors from the one they are given to set place, sway and glow, and many
 * draw random numbers so that copies differ. Branch, Urchin and Valve hold the shapes that are
 * used more than once. Leans and directions are in turns, while the angles given to At are in
 * degrees; the viewer is toward -z, which decides what is put in front and what is left out.
 */
#include "tanks/art/scenery/models.h"

namespace quenzel::models {
namespace {

using Point = Sculptor::Point;

constexpr Color Stone = Color::Hex(0x4d6280), StoneTop = Color::Hex(0x8fa3b5);

/// A unit vector that leans from the upright by so many turns, to the right if positive.
Vec3 Leaning(float turns) {
    // A quarter turn is straight up, so a lean of 0.25 gives (1, 0, 0).
    return {Around(0.25f - turns), 0};
}

struct Branching {
    Color base, tip;
    // Must be at least 1, since Branch stops when it reaches the last level.
    int levels;
    /// In turns between the two twigs of a fork.
    float fork;
    /// How far twigs stray toward and away from the viewer.
    float depth;
    int sides;
};

// Draws one twig and then calls itself for the two that fork from it. Callers start at level 0,
// and 4 levels make 1 + 2 + 4 + 8 = 15 tubes.
void Branch(const Sculptor& s, const Branching& style, Vec3 from, float lean, float length, float radius, int level) {
    const Vec3 to = from + (Leaning(lean) + Vec3(0, 0, s.Any(-style.depth, style.depth))) * length;
    // The middle is pushed outward and down, so a leaning twig sets off sideways and then turns
    // up.
    const Vec3 bow = Lerp(from, to, 0.5f) + Vec3(lean, -std::abs(lean), 0) * length * 0.5f;
    const auto colorAt = [&](int step) {
        // Squared, so the tip colour stays near the ends: with 4 levels the steps are 0, 1/16,
        // 1/4, 9/16 and 1.
        return Lerp(style.base, style.tip, std::pow(Share(step, style.levels), 2.0f));
    };
    if (level + 1 == style.levels) {
        // Two more points past the end, with shrinking radii, round off the last twig.
        const Vec3 cap = glm::normalize(to - bow) * radius;
        const Color middle = Lerp(colorAt(level), style.tip, 0.3f);
        s.Tube({from, bow, to, to + cap * 0.6f, to + cap * 0.9f}, {radius, radius, radius, radius * 0.7f, 0},
               {colorAt(level), middle, style.tip, style.tip}, {style.sides, style.sides > 4 ? 4 : 2});
        return;
    }
    // Runs a little past the fork to hide the joint. The next twigs start at 0.84 of the radius,
    // inside this end's 0.88.
    s.Tube({from, bow, to + (to - bow) * 0.12f}, {radius, radius * 0.88f}, {colorAt(level), colorAt(level + 1)},
           {style.sides, 2});
    for (const float side : {-0.5f, 0.5f}) {
        // Each fork first pulls back toward upright, then spreads by half the fork angle to either
        // side, give or take a quarter.
        const float turn = lean * 0.8f + side * style.fork * s.Any(0.75f, 1.25f);
        Branch(s, style, to, turn, length * s.Any(0.68f, 0.98f), radius * 0.84f, level + 1);
    }
}

// Each spine turns by the golden angle from the last and drops by an equal step, which spreads
// them evenly over the ball. They stop at a height of about -0.22, so the underside stays bare.
void Urchin(const Sculptor& s, Color body, Color spine) {
    constexpr int Spines = 46;
    constexpr float GoldenTurn = 0.381966f;
    s.Ball(Vec3(0), Vec3(0.5f), {Shaded(body, 0.6f), body});
    for (int i = 0; i < Spines; ++i) {
        const float rise = 1 - 1.25f * Share(i, Spines);
        const Vec3 out = Outward(static_cast<float>(i) * GoldenTurn, std::sqrt(1 - rise * rise)) + Up * rise;
        // Spines that point well away from the viewer are left out. The rest start at 0.4, inside
        // the ball's 0.5, so no gap shows at their roots.
        if (out.z < 0.5f) s.Tube({out * 0.4f, out * s.Any(1, 1.25f)}, {0.08f, 0}, {body, spine}, {3, 1});
    }
}

/// One scalloped half of a shell, hinged on the origin, reaching toward -z, hollow side up.
void Valve(const Sculptor& s, const Sculptor::Colors& outside, const Sculptor::Colors& inside) {
    // `u` runs across the shell and `v` from the hinge to the rim. The cosine makes 7 ribs that
    // grow with `v`, and 28 columns give each rib 4. The hollow is deepest where v * v + v = 1, at
    // about 0.62 of the way out, and comes back level at the rim.
    const auto point = [](float u, float v) {
        const float rib = std::cos(u * 14 * Pi) * v;
        const Vec3 out = Outward(0.54f + u * 0.42f, v * (0.6f + 0.25f * std::sin(u * Pi) + 0.035f * rib));
        return out + Up * (0.045f * rib - 0.2f * std::sin(v * v * Pi * 0.5f + v * Pi * 0.5f) * std::sin(u * Pi));
    };
    const auto shade = [](float u) { return 0.92f + 0.1f * std::cos(u * 14 * Pi); };
    // The outside lies up to 0.03 below the inside and meets it at the rim, so the shell has
    // thickness but no gap.
    s.Surface({28, 5}, false, [&](float u, float v) {
        return Point{point(u, v) - Up * 0.03f * (1 - v * v), Shaded(Blend(outside, v), shade(u))};
    });
    s.Surface({28, 5}, false, [&](float u, float v) {
        // Running `u` backward turns this surface to face the other way. The shading needs no such
        // change, as the ribs are symmetric.
        return Point{point(1 - u, v), Shaded(Blend(inside, v), shade(u))};
    });
}

}  // namespace

void Staghorn(const Sculptor& s, Color base, Color tip) {
    const Branching style{base, tip, 4, 0.17f, 0.3f, 6};
    Branch(s.Swaying(0.008f), style, {0, -0.04f, 0}, s.Any(-0.02f, 0.02f), 0.34f, 0.062f, 0);
    // Two short side stems of 3 tubes each fill out the foot of the main one.
    for (const float side : {-1.0f, 1.0f}) {
        Branch(s, {base, tip, 2, 0.16f, 0.3f, 6}, {0, 0.04f, -0.02f}, side * 0.15f, 0.22f, 0.042f, 0);
    }
}

void SeaFan(const Sculptor& s, Color base, Color tip) {
    const Sculptor fan = s.Swaying(0.04f);
    fan.Tube({{0, -0.03f, 0}, {0, 0.14f, 0}}, {0.035f, 0.022f}, {Shaded(base, 0.7f), base}, {5, 1});
    // A std::function, because a plain lambda cannot call itself by name. Each call draws one flat
    // strip and 5 levels make 31, so the five main twigs come to 155. No twig strays in depth,
    // which keeps the fan flat.
    const std::function<void(Vec3, float, float, int)> twig = [&](Vec3 from, float lean, float length, int level) {
        constexpr int Levels = 5;
        const Vec3 to = from + Leaning(lean) * length;
        const float width = 0.019f - 0.0028f * static_cast<float>(level);
        const Sculptor::Colors colors{Lerp(base, tip, Share(level, Levels)), Lerp(base, tip, Share(level + 1, Levels))};
        fan.Glowing(0.3f).Leaf({from, to + (to - from) * 0.06f}, {width, width * 0.8f}, colors, {1, 1});
        if (level + 1 == Levels) return;
        for (const float side : {-1.0f, 1.0f}) {
            twig(to, lean + side * s.Any(0.03f, 0.06f), length * s.Any(0.78f, 0.9f), level + 1);
        }
    };
    // The outer twigs start shorter, 0.18 against 0.25 in the middle, which rounds the fan's
    // outline.
    for (const float lean : {-0.14f, -0.07f, 0.0f, 0.07f, 0.14f})
        twig({0, 0.12f, 0}, lean, 0.25f - std::abs(lean) * 0.5f, 0);
}

void Sponges(const Sculptor& s, Color base, Color rim) {
    const Color hollow = Shaded(base * base, 0.4f), dark = Shaded(base, 0.75f), middle = Lerp(base, rim, 0.4f);
    // Here y is the pipe's height, not its place.
    const Vec3 pipes[] = {
        {0, 1, 0.08f}, {-0.17f, 0.76f, 0}, {0.18f, 0.62f, 0}, {-0.06f, 0.44f, -0.15f}, {0.15f, 0.3f, -0.2f}};
    for (const Vec3 pipe : pipes) {
        const float height = pipe.y * s.Any(0.9f, 1), radius = 0.07f + 0.045f * height;
        // Goes up the outside, over the rim and down the inside, and closes at radius 0 below the
        // mouth, so the pipe looks hollow. There are as many colours as points, which puts the
        // dark ones inside.
        const std::vector<Vec2> profile{{radius * 0.6f, -0.05f},          {radius * 0.95f, height * 0.3f},
                                        {radius * 1.05f, height * 0.65f}, {radius, height - 0.04f},
                                        {radius * 0.86f, height},         {radius * 0.64f, height - 0.012f},
                                        {radius * 0.5f, height - 0.05f},  {0, height - 0.12f}};
        s.Swaying(0.012f)
            .At({pipe.x * 0.8f, 0, pipe.z}, {-14, 0, -pipe.x * 55})
            .Lathe(profile, {dark, base, base, middle, rim, rim, hollow, hollow}, 10);
    }
}

void Anemone(const Sculptor& s, Color base, Color tip) {
    constexpr int Tentacles = 38;
    constexpr float GoldenTurn = 0.381966f;
    s.Lathe({{0.34f, -0.04f}, {0.25f, 0.12f}, {0.27f, 0.28f}, {0.32f, 0.36f}, {0, 0.42f}}, {Shaded(base, 0.6f), base},
            10);
    for (int i = 0; i < Tentacles; ++i) {
        // The square root spreads the tentacles evenly over the disc instead of crowding its
        // centre.
        const float out = std::sqrt(Share(i + 1, Tentacles));
        const Vec3 way = Outward(static_cast<float>(i) * GoldenTurn, out);
        const Vec3 root = way * 0.27f + Up * 0.34f;
        // Inner tentacles stand up and outer ones splay: the rise falls from about 0.65 to 0.21.
        const Vec3 end = root + (way * 0.5f + Up * (0.66f - 0.45f * out * out)) * s.Any(0.85f, 1.05f);
        const Vec3 bow = Lerp(root, end, 0.5f) + Up * 0.07f * out - way * 0.03f;
        s.Swaying(0.13f).Glowing(0.3f).Tube({root, bow, Lerp(bow, end, 0.85f), end}, {0.04f, 0.034f, 0.042f, 0.004f},
                                            {base, Lerp(base, tip, 0.35f), tip, tip}, {4, 3});
    }
}

void BrainCoral(const Sculptor& s, Color groove, Color ridge) {
    constexpr int Folds = 7;
    const Vec3 radii(0.92f, 0.85f, 0.8f);
    s.Surface({14, 5}, true, [&](float u, float v) {
        // From just below the widest part up to the pole, so the dome's edge is tucked under.
        const Vec2 arc = Around(Lerp(-0.03f, 0.25f, v));
        return Point{(Outward(u, arc.x) + Up * arc.y) * radii + Up * 0.1f, groove};
    });
    // Ridges meander round the side that shows, each in step with the one below.
    const float seed = s.Any(0, 9);
    for (int fold = 0; fold < Folds; ++fold) {
        const int steps = 34 - 3 * fold;
        // The lower four folds cover only 0.62 of a turn, centred on the viewer's side. The upper
        // ones go all round, and close because the waves below fit a turn a whole number of times,
        // 10 and 4.
        const float rise = 0.235f * Share(fold, Folds - 1) * 0.95f, sweep = fold < 4 ? 0.62f : 1;
        std::vector<Vec3> path;
        for (int i = 0; i <= steps; ++i) {
            const float turn = 0.75f + (Share(i, steps) - 0.5f) * sweep;
            const float wander =
                std::sin(turn * 20 * Pi + seed + rise * 14) + 0.6f * std::sin(turn * 8 * Pi + rise * 40);
            // The wander shrinks to about a third at the top, where the folds have less room.
            const Vec2 arc = Around(rise + 0.013f * wander * (1 - rise * 3));
            path.push_back((Outward(turn, arc.x) + Up * arc.y) * radii + Up * 0.1f);
        }
        s.Tube(path, {0.072f}, {Lerp(groove, ridge, 0.65f + rise * 1.5f)}, {4, steps});
    }
}

void Clam(const Sculptor& s, Color shell, Color mantle) {
    const Sculptor::Colors outside{Shaded(shell, 0.7f), shell};
    const Sculptor::Colors inside{Shaded(mantle, 0.55f), mantle, Lerp(mantle, White, 0.3f), shell};
    const Sculptor hinge = s.At({0, 0.2f, 0.35f});
    Valve(hinge.At(Vec3(0), {2, 0, 0}), outside, inside);
    // The same valve tipped 74 degrees up and turned over, so that the two hollows face each
    // other.
    Valve(hinge.At(Vec3(0), {74, 0, 0}).At(Vec3(0), {0, 0, 180}).Glowing(0.45f), outside, inside);
    s.Ball({0, 0.15f, -0.08f}, {0.42f, 0.07f, 0.3f}, {Shaded(mantle, 0.7f), mantle}, 10);
    s.Glowing(0.55f).Ball({0, 0.35f, -0.12f}, Vec3(0.16f), {Color::Hex(0xe0b8e8), Color::Hex(0xfff4f4), White}, 14);
}

void Urchins(const Sculptor& s, Color body, Color spine) {
    s.Boulder({0, 0.05f, 0}, {0.8f, 0.52f, 0.55f}, {Stone, StoneTop});
    Urchin(s.At({s.Any(-0.25f, 0.25f), 0.66f, -0.1f}, Vec3(0), 0.38f), body, spine);
    Urchin(s.At({0.62f, 0.2f, -0.5f}, Vec3(0), 0.28f), body, spine);
    Urchin(s.At({-0.5f, 0.13f, -0.62f}, Vec3(0), 0.22f), spine, Lerp(spine, White, 0.6f));
}

void SeaStar(const Sculptor& s, Color arm, Color knob) {
    s.Boulder({0, 0.05f, 0.35f}, {0.75f, 0.68f, 0.42f}, {Stone, StoneTop}, 12);
    // Leans back against the boulder, turns a little at random and is flattened in depth.
    const Sculptor star =
        s.At({0, 0.48f, -0.16f}, {28, 0, 0}).At(Vec3(0), {0, 0, s.Any(-20, 20)}).Stretched({1, 1, 0.6f});
    star.Ball(Vec3(0), Vec3(0.17f), {arm});
    for (int i = 0; i < 5; ++i) {
        // The inner part of an arm keeps to its even fifth of a turn; only the outer part strays.
        const Vec3 way = Leaning(Share(i, 5)), curl = Leaning(Share(i, 5) + s.Any(-0.03f, 0.03f));
        star.Tube({Vec3(0), way * 0.26f, curl * 0.5f, curl * 0.56f}, {0.17f, 0.115f, 0.055f, 0},
                  {arm, arm, Lerp(arm, knob, 0.5f)}, {6, 3});
        for (const float out : {0.12f, 0.25f, 0.38f}) {
            // Knobs shrink and sink back as the arm thins, from a depth of about -0.149 to -0.091,
            // so they stay on its front.
            star.Ball(way * out + Vec3(0, 0, out * 0.22f - 0.175f), Vec3(0.034f - out * 0.025f), {knob}, 4);
        }
    }
}

void Polyps(const Sculptor& s, Color stalk, Color light) {
    constexpr int Stalks = 8;
    for (int i = 0; i < Stalks; ++i) {
        const Sculptor polyp = s.Swaying(0.07f);
        // Tall and short stalks alternate, and the outer ones are lower.
        const float out = 2 * Share(i, Stalks - 1) - 1, height = (i % 2 == 0 ? 0.92f : 0.58f) * (1 - 0.35f * out * out);
        const Vec3 foot(out * 0.12f, -0.02f, s.Any(-0.1f, 0.1f));
        const Vec3 head = foot + Vec3(out * 0.34f, height * s.Any(0.85f, 1.05f), 0);
        polyp.Glowing(0.5f).Tube({foot, Lerp(foot, head, 0.5f) - Vec3(out * 0.07f, 0, 0), head}, {0.028f, 0.012f},
                                 {stalk, stalk, light}, {4, 4});
        polyp.Glowing().Ball(head, Vec3(s.Any(0.055f, 0.085f)), {light, Lerp(light, White, 0.75f)});
    }
}

void TubeWorms(const Sculptor& s, Color tube, Color plume) {
    constexpr int Worms = 8;
    for (int i = 0; i < Worms; ++i) {
        const Sculptor worm = s.Swaying(0.035f);
        const float out = 2 * Share(i, Worms - 1) - 1;
        // The tall worms stand behind and the short ones in front, so neither hides the other.
        const Vec3 foot(out * 0.16f, -0.02f, i % 2 == 0 ? 0.06f : -0.08f);
        const Vec3 mouth = foot + Vec3(out * 0.16f, (i % 2 == 0 ? 0.8f : 0.45f) * s.Any(0.75f, 1), 0);
        const Color band = Shaded(tube, 0.78f);
        // Alternating the two shades along the tube draws its rings.
        worm.Tube({foot, Lerp(foot, mouth, 0.5f) + Vec3(s.Any(-0.04f, 0.02f) * out, 0, 0), mouth},
                  {0.03f, 0.03f, 0.04f}, {Shaded(tube, 0.5f), band, tube, band, tube, band, tube}, {6, 6});
        const Vec3 tip = mouth + Vec3(out * 0.08f + 0.02f, 0.22f, 0);
        // The plume starts just inside the mouth, so no gap opens between them.
        worm.Glowing(0.75f).Tube({mouth - Up * 0.01f, Lerp(mouth, tip, 0.5f) - Vec3(0.015f, 0, 0), tip},
                                 {0.028f, 0.055f, 0.042f, 0}, {Shaded(plume, 0.7f), plume, Lerp(plume, White, 0.45f)},
                                 {6, 5});
    }
}

void SeaLily(const Sculptor& s, Color stalk, Color tip) {
    constexpr int Arms = 11;
    const Sculptor lily = s.Swaying(0.06f).Glowing(0.45f);
    const float lean = s.Any(-0.06f, 0.06f);
    const Vec3 cup(lean, 0.7f, 0);
    // The stalk bows to the opposite side before it reaches the cup.
    lily.Tube({{0, -0.02f, 0}, {-lean, 0.35f, 0}, cup}, {0.016f, 0.009f}, {Shaded(stalk, 0.6f), stalk}, {4, 7});
    lily.Glowing().Ball(cup, Vec3(0.03f), {tip, White}, 6);
    for (int i = 0; i < Arms; ++i) {
        // The arms fan out to 0.23 of a turn on either side. The outer half of each leans 1.45
        // times as far, so the outermost end at about 0.33, past level, and droop.
        const float turn = (Share(i, Arms - 1) - 0.5f) * 0.46f, length = s.Any(0.25f, 0.31f);
        const Vec3 middle = cup + Leaning(turn * 0.85f) * length * 0.55f + Vec3(0, 0, s.Any(0, 0.02f));
        const Vec3 end = middle + Leaning(turn * 1.45f) * length * 0.5f;
        lily.Glowing(0.8f).Leaf({cup, middle, end}, {0.003f, 0.013f, 0.021f, 0}, {stalk, tip, Lerp(tip, White, 0.6f)},
                                {1, 6});
    }
}

}  // namespace quenzel::models
