#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/space/bounds.h"

namespace quenzel {

/// Shaders get these fields as the attributes 0 to 3.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
    /// Whatever else the shader wants to know, such as a place in a picture.
    Vec4 extra{0};
};

/// Triangles in space. The front of a triangle a, b, c is the side that (b - a) × (c - a) points to.
struct Mesh {
    Bounds MeasureBounds() const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A mesh that is not built until something draws it.
class LazyMesh {
public:
    explicit LazyMesh(std::function<Mesh()> build) : build(std::move(build)) {}

    const std::shared_ptr<const Mesh>& Get();
    const Bounds& GetBounds();

private:
    std::function<Mesh()> build;
    std::shared_ptr<const Mesh> mesh;
    Bounds bounds;
};

}  // namespace quenzel
