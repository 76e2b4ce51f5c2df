#pragma once

#include "engine/draw/shot.h"
#include "tanks/art/fish/fish_design.h"

namespace quenzel {

/// The meshes and the skin that all fish of a species share. They are made when the first is drawn.
///
/// The body is a solid that lies just inside the skin's outline. The fins are a sheet through its middle that shows the
/// whole skin, so the outline is as smooth as it was painted.
class FishModel {
public:
    /// How a fish is held at one moment.
    struct Pose {
        /// With the nose along +z and the back along +y.
        Mat4 world;
        /// Where it is in its stroke, in radians.
        float phase = 0;
    };

    explicit FishModel(FishDesign design);

    const FishDesign& Design() const { return *design; }
    /// In tank units.
    const Bounds& Box() const { return box; }

    void AddTo(Shot& shot, const Pose& pose);
    /// A picture of it on clear water, facing right.
    Shot Portrait(Vec2 shape);

private:
    void AddParts(Shot& shot, const Mat4& world, float phase, float vigour);

    std::shared_ptr<const FishDesign> design;
    Bounds box;
    std::shared_ptr<const Picture> skin;
    LazyMesh body;
    LazyMesh fins;
};

}  // namespace quenzel
