#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/draw/material.h"
#include "engine/space/bounds.h"

namespace quenzel {

class DesignReader;

struct WaterDesign {
    void Read(DesignReader& in);
    void ApplyTo(ShaderValues& values) const;

    /// Open water, from the top of the view down.
    Color Surface, Middle, Depth;
    /// The light on what faces the sun, and on what faces away.
    Color Sun = White;
    Color Shade = Color::Hex(0x8f96b8);
    Color Sand;
    /// The alpha of each of these is its strength.
    Color Shafts, Caustics, Motes;
    /// At 1, the far distance is lost in the water's colour.
    float Haze = 1;
};

/// One thing that stands on the sand.
struct PropDesign {
    /// `Shadow` and `Glow` also say what it casts on the sand.
    QUENZEL_NESTED_ENUM(Effect, Shadow, None, Bubbles, Sparkle, Smoke, Glow);

    /// What fish steer around, in its own space.
    Bounds Obstacle() const;

    std::string model;
    /// What they colour is up to the model; mostly its base and its tips.
    Color first, second;
    Vec3 position{0};
    /// About its height.
    float size = 20;
    /// In degrees about the upright.
    float turn = 0;
    bool solid = false;
    Effect effect = Effect::Shadow;
    /// Where the effect comes from, as a share of its size.
    float effectHeight = 0.6f;
};

struct DecorationDesign {
    void Read(DesignReader& in);

    std::string Id;
    /// The camera goes to the first.
    std::vector<PropDesign> Parts;
    /// How many of the first parts its picture shows.
    int Pictured = 3;
};

struct TankDesign {
    void Read(DesignReader& in);

    std::string Id;
    WaterDesign Water;
    /// What is there when it is bare.
    std::vector<PropDesign> Scenery;
    std::vector<DecorationDesign> Decorations;
    /// The species that swim in its picture.
    std::vector<std::string> PicturedFish;
};

/// Reads `aquarium/tanks.json`. Throws `BadInput` naming the item at fault.
std::vector<TankDesign> LoadTankDesigns();

}  // namespace quenzel
