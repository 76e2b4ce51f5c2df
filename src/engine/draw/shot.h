#pragma once

#include <memory>
#include <vector>

#include "engine/draw/material.h"
#include "engine/draw/mesh.h"

namespace quenzel {

/// All that it takes to draw one 3D view, as plain data. Besides their material's values and the shot's, shaders get
/// `model`, `viewProjection` and `eye`.
struct Shot {
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Mat4 model;
        /// How far its middle is in front of the eye.
        float depth;
    };

    /// Adds the mesh, whose bounds are given in its own space, unless it is out of sight.
    void Add(const std::shared_ptr<const Mesh>& mesh, const Bounds& bounds, std::shared_ptr<const Material> material,
             const Mat4& model);
    /// Whether any of a box in the world may be in sight.
    bool Sees(const Bounds& bounds) const;

    /// From the world to a space with x to the right, y up and z ahead.
    Mat4 view{1};
    Mat4 projection{1};
    Color background = Transparent;
    ShaderValues values;
    std::vector<Item> items;
};

}  // namespace quenzel
