/*
 * Builds swaying water plants from leaves, tubes and balls. Grass and FarWeed are both rows of
 * blades from one helper, while Kelp hangs fronds on a curved stem. Random draws vary height, bend
 * and shade.
 */
#include "tanks/art/scenery/models.h"

namespace quenzel::models {
namespace {

// `out` runs from -1 to 1 across the row, so there must be at least two blades. The outermost are
// 0.6 times as high as one in the middle. The bow is added, taken away and added again along the
// blade, which bends it into an S.
void Blades(const Sculptor& s, Color base, Color tip, int count, glm::ivec2 cells) {
    for (int i = 0; i < count; ++i) {
        const float out = 2 * Share(i, count - 1) - 1;
        const float height = s.Any(0.7f, 1) * (1 - 0.4f * out * out), curl = s.Any(-0.05f, 0.05f);
        const Vec3 foot(out * 0.11f, -0.03f, s.Any(-0.07f, 0.07f)), lean(out * 0.13f, height, 0);
        const Vec3 bow(curl, 0, 0);
        const float light = s.Any(0.8f, 1.1f);
        s.Swaying(0.075f).Leaf({foot, foot + lean * 0.35f + bow, foot + lean * 0.7f - bow, foot + lean + bow},
                               {0.02f, 0.032f, 0.024f, 0}, {Shaded(base, light), Shaded(tip, light)}, cells);
    }
}

}  // namespace

void Grass(const Sculptor& s, Color base, Color tip) {
    Blades(s, base, tip, 9, {2, 7});
}

void FarWeed(const Sculptor& s, Color base, Color tip) {
    Blades(s.Stretched({0.8f, 1, 1}), base, tip, 4, {1, 8});
}

void Kelp(const Sculptor& s, Color base, Color tip) {
    constexpr int Fronds = 17;
    const Sculptor plant = s.Swaying(0.06f);
    const float bend = s.Any(-0.035f, 0.035f);
    const std::vector<Vec3> stem{{0, -0.02f, 0}, {bend, 0.3f, 0}, {-bend, 0.62f, 0}, {bend, 0.9f, 0}};
    plant.Tube(stem, {0.006f, 0.003f}, {Shaded(base, 0.8f), tip}, {4, 14});
    for (int i = 1; i <= Fronds; ++i) {
        // Starts at 1, so no frond grows from the very foot. Sides alternate, and the last frond
        // points almost straight up to finish the stem.
        const float share = Share(i, Fronds), side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 root = SplineThrough(stem, share);
        const Vec3 reach =
            Vec3(i == Fronds ? 0.01f : side * s.Any(0.06f, 0.09f), s.Any(0.08f, 0.12f), s.Any(-0.02f, 0.02f));
        const Color color = Shaded(Lerp(base, tip, share), s.Any(0.85f, 1.05f));
        // Halfway out the frond has climbed only a quarter of its height, so it leaves the stem
        // sideways and then curves up.
        const std::vector path{root, root + reach * Vec3(0.5f, 0.25f, 0.3f), root + reach * Vec3(0.72f, 0.7f, 0.7f),
                               root + reach * 1.1f};
        plant.Leaf(path, {0.002f, 0.018f, 0.019f, 0}, {Shaded(color, 0.85f), Lerp(color, tip, 0.5f)}, {2, 6});
        plant.Ball(root + reach * Vec3(0.1f, 0.04f, -0.3f), Vec3(0.007f), {tip}, 4);
    }
}

}  // namespace quenzel::models
