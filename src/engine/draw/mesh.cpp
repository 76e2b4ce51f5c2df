/*
 * Measures the box around a mesh's vertices, and builds a lazy mesh together with its bounds on
 * the first request for either.
 */
#include "engine/draw/mesh.h"

namespace quenzel {

Bounds Mesh::MeasureBounds() const {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

const std::shared_ptr<const Mesh>& LazyMesh::Get() {
    if (!mesh) {
        mesh = std::make_shared<Mesh>(build());
        bounds = mesh->MeasureBounds();
    }
    return mesh;
}

const Bounds& LazyMesh::GetBounds() {
    // Only Get fills in the bounds, so it must run before they are read.
    Get();
    return bounds;
}

}  // namespace quenzel
