#pragma once

#include "engine/draw/shot.h"
#include "tanks/art/scenery/tank_design.h"

namespace quenzel {

/// A prop's meshes, about its own position.
struct Prop {
    explicit Prop(const PropDesign& design);

    PropDesign design;
    std::shared_ptr<LazyMesh> mesh;
    /// What it casts on the sand; null for nothing.
    std::shared_ptr<LazyMesh> shadow;
};

/// What props are drawn with. "_Color" multiplies both.
struct PropMaterials {
    PropMaterials();

    std::shared_ptr<Material> body;
    std::shared_ptr<Material> shadow;
};

struct DecorationModel {
    explicit DecorationModel(const DecorationDesign& design);

    /// A picture of its first parts on clear water.
    Shot Portrait(Vec2 shape) const;

    std::string id;
    std::vector<Prop> parts;
    int pictured;
    /// Where along the tank it is best seen from.
    float focus;
};

/// All the meshes of a tank. Each is made when it is first drawn.
class TankModel {
public:
    using Layer = std::pair<std::shared_ptr<LazyMesh>, std::shared_ptr<Material>>;

    explicit TankModel(const TankDesign& design);

    /// The open water, the sand and the surface in two parts, with materials of their own.
    std::vector<Layer> Surroundings() const;
    /// A picture of it with every decoration.
    Shot Portrait(Vec2 shape) const;

    std::string id;
    WaterDesign water;
    std::vector<Prop> scenery;
    std::vector<DecorationModel> decorations;
    std::vector<std::string> picturedFish;

private:
    std::shared_ptr<LazyMesh> backdrop, sand, surface, nearSurface;
    std::shared_ptr<const Picture> caustics;
};

}  // namespace quenzel
