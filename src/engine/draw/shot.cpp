/*
 * Collects what a 3D view draws, testing each mesh's box in world space against the view's six
 * planes. View and projection must be set before Add, which uses them at once.
 */
#include "engine/draw/shot.h"

namespace quenzel {

void Shot::Add(const std::shared_ptr<const Mesh>& mesh, const Bounds& bounds, std::shared_ptr<const Material> material,
               const Mat4& model) {
    const Bounds inWorld = bounds.Transformed(model);
    if (material->pass != Material::Pass::Backdrop && !Sees(inWorld)) return;
    items.push_back({mesh, std::move(material), model, (view * Vec4(inWorld.center, 1)).z});
}

bool Shot::Sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(projection * view);
    for (int axis = 0; axis < 3; ++axis) {
        // These planes stand for -w ≤ x, y, z ≤ w in clip space. A box is rejected only when it
        // lies wholly behind one of them, so some that are just out of sight still pass.
        for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.extents);
            if (glm::dot(plane, Vec4(bounds.center, 1)) < -reach) return false;
        }
    }
    return true;
}

}  // namespace quenzel
