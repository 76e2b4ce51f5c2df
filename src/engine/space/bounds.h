#pragma once

#include "base/maths.h"

namespace quenzel {

/// A box in space whose edges follow the axes.
struct Bounds {
    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }

    /// The smallest such box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return {matrix * Vec4(center, 1), reach * extents};
    }

    Vec3 center{0};
    /// Half the size.
    Vec3 extents{0};
};

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

}  // namespace quenzel
