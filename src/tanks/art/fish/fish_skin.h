#pragma once

#include "engine/draw/bitmap.h"
#include "tanks/art/fish/fish_design.h"

namespace quenzel {

/// Where things lie on a species' skin, the picture of its side that its meshes are cut from.
struct SkinLayout {
    explicit SkinLayout(const FishDesign& design);

    /// From the drawing to the picture, in shares of its size from the top left.
    Vec2 Uv(Vec2 point) const { return Vec2(point.x - whole.min.x, whole.max.y - point.y) / whole.Size(); }

    /// The fish with some clear water around it.
    Rect fish;
    /// Below that, the side fin by itself, hinged at the middle of its right edge.
    Rect sideFin;
    Rect whole;
    glm::ivec2 pixels;
};

Bitmap PaintSkin(const FishDesign& design);

}  // namespace quenzel
