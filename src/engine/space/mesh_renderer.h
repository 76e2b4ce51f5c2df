#pragma once

#include "engine/space/camera.h"

namespace quenzel {

/// Shows a mesh at its object, whenever the camera can see it.
class MeshRenderer : public Component, public Spatial {
public:
    MeshRenderer(std::shared_ptr<LazyMesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    void AddTo(Shot& shot, const Mat4& world) const override;

    std::shared_ptr<LazyMesh> mesh;
    std::shared_ptr<Material> material;
    /// How far the shader may move the mesh's vertices.
    float margin = 0;
};

}  // namespace quenzel
