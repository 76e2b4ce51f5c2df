#pragma once

#include <functional>

#include "engine/draw/mesh.h"

namespace quenzel {

/// Adds a grid of `cells` whose vertices `shape` gives for u and v from 0 to 1, and works out their normals. It faces
/// along (the way v runs) × (the way u runs). If `closed`, u comes round to where it began.
void AddSurface(Mesh& mesh, glm::ivec2 cells, bool closed, const std::function<MeshVertex(float u, float v)>& shape);

}  // namespace quenzel
