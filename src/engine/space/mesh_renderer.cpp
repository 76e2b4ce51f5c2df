/*
 * Hands a mesh to a shot with its bounds widened by `margin`, so that vertices moved by the shader
 * stay within them.
 */
#include "engine/space/mesh_renderer.h"

namespace quenzel {

void MeshRenderer::AddTo(Shot& shot, const Mat4& world) const {
    // A zero first column means that the object is scaled to nothing along its x axis.
    if (!mesh || !material || world[0] == Vec4(0)) return;
    const Bounds& bounds = mesh->GetBounds();
    shot.Add(mesh->Get(), {bounds.center, bounds.extents + margin}, material, world);
}

}  // namespace quenzel
