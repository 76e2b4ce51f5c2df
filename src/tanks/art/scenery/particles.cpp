/*
 * Describes the particle effects of the scenery as ParticleStyle values; nothing is emitted here.
 * Bubbles and Sparkles supply base looks, which callers use directly or copy and adjust. Effects
 * that run on in the background pass through Prewarmed, while the growth, gust and food styles do
 * not. Sizes and areas come from the prop, the camera volume or fixed numbers.
 */
#include "tanks/art/scenery/particles.h"

#include "tanks/art/scenery/stage.h"

namespace quenzel {
namespace {

// Rate, life and area are the caller's choice; the rest is the common bubble look. Changing a
// value here also reaches the ambient, growth, drifting and gust effects, except where they
// overwrite it.
ParticleStyle Bubbles(float rate, ParticleStyle::Range life, Vec3 area) {
    return {.picture = "effects/bubble",
            .rate = rate,
            .life = life,
            .area = area,
            .speed = {12, 22},
            .spread = 4,
            .gravity = {0, 1, 0},
            .wobble = 1.4f,
            .size = {1.8f, 4.4f},
            .startScale = 0.6f,
            .endScale = 1.2f,
            .colors = {White.WithAlpha(0.75f)},
            .fadeIn = 0.05f,
            .fadeOut = 0.15f};
}

ParticleStyle Sparkles(float rate, Vec3 area) {
    return {.picture = "effects/sparkle",
            .rate = rate,
            .life = {0.8f, 1.4f},
            .area = area,
            .speed = {1, 5},
            .spread = 30,
            .size = {5, 10},
            .colors = {White, Color::Hex(0xffefb0)},
            .fadeIn = 0.4f,
            .fadeOut = 0.5f,
            .glow = 0.6f};
}

// Takes the style by value and marks that copy, so the argument a caller holds, such as the const
// `motes`, stays unmarked.
ParticleStyle Prewarmed(ParticleStyle style) {
    style.prewarmed = true;
    return style;
}

}  // namespace

std::optional<ParticleStyle> AmbientParticles(const PropDesign& prop) {
    const float size = prop.size;
    switch (prop.effect) {
        // An empty result tells the caller that this prop has no particles.
        case PropDesign::Effect::Shadow:
        case PropDesign::Effect::None: return std::nullopt;
        case PropDesign::Effect::Bubbles: return Prewarmed(Bubbles(0.9f, {4, 8}, Vec3(size * 0.2f)));
        case PropDesign::Effect::Sparkle: return Prewarmed(Sparkles(2, Vec3(0.8f, 0.5f, 0.9f) * size));
        case PropDesign::Effect::Smoke:
            // Puff size follows the prop, so a size of 20 gives puffs of 6 to 8. The colour starts
            // from the prop's second colour, a quarter of the way to white, and ends in a blue
            // tint.
            return Prewarmed({.picture = "effects/glow",
                              .rate = 2.4f,
                              .life = {4, 5.5f},
                              .speed = {9, 13},
                              .spread = 7,
                              .gravity = {0.8f, 0, 0},
                              .wobble = 1.5f,
                              .size = {size * 0.3f, size * 0.4f},
                              .endScale = 2.2f,
                              .colors = {Lerp(prop.second, White, 0.25f).WithAlpha(0.6f)},
                              .endTint = Color::Hex(0x4f5fff, 0.6f),
                              .fadeIn = 0.05f,
                              .fadeOut = 0.7f});
        // Leaves the switch for the return below it. An effect added to the enum without its own
        // case would end up there too.
        case PropDesign::Effect::Glow: break;
    }
    return Prewarmed({.picture = "effects/glow",
                      .rate = 1.6f,
                      .life = {2.5f, 4},
                      .area = Vec3(0.8f, 0.6f, 0.4f) * size,
                      .speed = {1, 4},
                      .spread = 40,
                      .wobble = 1,
                      .size = {3, 8},
                      .colors = {prop.second},
                      .fadeIn = 0.3f,
                      .fadeOut = 0.5f,
                      .glow = 1});
}

std::vector<ParticleStyle> GrowthParticles(float size) {
    // The cap keeps the emitting area compact for large props, while sparkle speed still grows
    // with the full size. A size of 80 gives a width of 50, a bubble area of 35 by 4 by 25 and
    // sparkle speeds of 24 to 88.
    const float width = std::min(size, 50.0f);
    ParticleStyle bubbles = Bubbles(16, {1.5f, 3}, {width * 0.7f, 4, width * 0.5f});
    bubbles.speed = {20, 50};
    bubbles.burst = 8;
    ParticleStyle sparkles = Sparkles(14, {width, 6, width});
    sparkles.speed = {size * 0.3f, size * 1.1f};
    sparkles.size = {7, 15};
    // Both parts share one length, so the growth effect ends as a unit. Only the bubbles add an
    // opening burst.
    bubbles.duration = sparkles.duration = 1.4f;
    return {bubbles, sparkles};
}

std::vector<std::pair<Vec3, ParticleStyle>> DriftingParticles(const WaterDesign& water) {
    // Larger than the camera volume on every axis, so motes also start outside it instead of
    // stopping at a visible border.
    const Vec3 volume = stage::CameraVolume.Size() * Vec3(1.15f, 1.4f, 1.8f);
    const ParticleStyle motes{.picture = "effects/glow",
                              .rate = 16,
                              .life = {6, 10},
                              .area = volume,
                              .speed = {0.5f, 2.5f},
                              .wobble = 0.7f,
                              .size = {1.6f, 4},
                              .colors = {water.Motes},
                              .fadeIn = 0.3f,
                              .fadeOut = 0.4f,
                              .glow = 1};
    // Each entry pairs a position with its style. Motes fill the enlarged volume around the swim
    // centre; bubbles start in a layer 20 high at the origin with the same width and depth.
    return {{stage::SwimVolume.center, Prewarmed(motes)},
            {Vec3(0), Prewarmed(Bubbles(3, {7, 12}, {volume.x, 20, volume.z}))}};
}

ParticleStyle GustParticles() {
    ParticleStyle gust = Bubbles(22, {4, 5.5f}, {9, 4, 20});
    // Being shown does not start the gust, so something else has to. It emits for 1.2, but bubbles
    // live 4 to 5.5 and drift on well after that.
    gust.playsWhenShown = false;
    gust.duration = 1.2f;
    gust.speed = {30, 52};
    gust.size = {2, 7};
    gust.wobble = 2.5f;
    return gust;
}

ParticleStyle FoodParticles() {
    // Flakes start fast and pointing down, then drag slows them while wobble and spin take over.
    // Rate, burst and duration are not set here and keep the defaults of ParticleStyle.
    return {.picture = "effects/flake",
            .life = {2.8f, 4.5f},
            .area = {60, 34, 60},
            .speed = {140, 190},
            .direction = -90,
            .spread = 7,
            .gravity = {0, -1.2f, 0},
            .drag = 1.7f,
            .wobble = 1.6f,
            .size = {3.2f, 5.4f},
            .endScale = 0.6f,
            .spin = {-160, 160},
            .colors = {Color::Hex(0xffb347), Color::Hex(0xf0803f), Color::Hex(0xffd98a), Color::Hex(0xd9602e)},
            .fadeIn = 0.03f,
            .fadeOut = 0.2f};
}

}  // namespace quenzel
