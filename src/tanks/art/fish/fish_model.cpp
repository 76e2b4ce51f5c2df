#include "tanks/art/fish/fish_model.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/pictures.h"
#include "tanks/art/fish/fish_skin.h"
#include "tanks/art/spline.h"
#include "tanks/art/studio.h"
#include "tanks/art/surface.h"

namespace quenzel {
namespace {

constexpr int BodySides = 10;
constexpr int RingsPerStation = 2;
constexpr int SheetColumns = 12;
/// How far the solid stays inside the painted outline, in the drawing's units.
constexpr float BodyInset = 0.7f;
/// From nose to tail, in radians.
constexpr float WaveLength = 3.4f;
/// The share of its heading toward or away from the viewer that a fish shows.
constexpr float ShownDepth = 0.45f;

/// The vertex at a point of the drawing, `side` units out from it. Its `extra` holds its place on the skin, how far it
/// swings sideways, and how far it lags behind the stroke; its red is how far it flutters besides.
MeshVertex VertexAt(const FishDesign& design, const SkinLayout& layout, Vec2 point, float side) {
    const float aft = (layout.fish.max.x - point.x) / layout.fish.Width();
    const float out = std::abs(point.y - layout.fish.Center().y) / (layout.fish.Height() / 2);
    Vec2 swing(1 + 13 * aft * aft, aft * WaveLength + out * 0.6f);
    if (design.Swims == FishDesign::Stroke::Wings) swing = {24 * out * out + 3 * aft, aft * WaveLength + out};
    if (design.Swims == FishDesign::Stroke::Hover) swing = {7 * aft * aft + 3 * out * out, 2 * (aft + out)};
    return {.position = Vec3(side, point.y, point.x) * design.Scale(),
            .color = {0, 0, 0, 0},
            .extra = Vec4(layout.Uv(point), swing.x * design.Scale(), swing.y)};
}

Mesh BuildBody(const FishDesign& design) {
    const SkinLayout layout(design);
    Mesh mesh;
    for (const Trunk& trunk : design.trunks) {
        const int rings = RingsPerStation * (Count(trunk.stations) - 1);
        AddSurface(mesh, {BodySides, rings}, true, [&](float u, float v) {
            const auto [back, belly] = trunk.RibAt(v * 0.98f);
            const float radius = v > 0 && v < 1 ? std::max(glm::distance(back, belly) / 2 - BodyInset, 0.1f) : 0;
            const Vec2 round = Around(u) * radius;
            return VertexAt(design, layout, (back + belly) / 2.0f + Normalized(back - belly) * round.x,
                            round.y * design.Girth);
        });
    }
    return mesh;
}

/// Half the body's width at a point of the drawing.
float FlankAt(const FishDesign& design, Vec2 point) {
    constexpr int Steps = 40;
    float flank = 0;
    for (int i = 0; i <= Steps; ++i) {
        const auto [back, belly] = design.trunks.front().RibAt(Share(i, Steps));
        const float radius = glm::distance(back, belly) / 2, away = glm::distance((back + belly) / 2.0f, point);
        if (away < radius) flank = std::max(flank, std::sqrt(radius * radius - away * away) * design.Girth);
    }
    return flank;
}

/// The lowest and the highest y that the sheet needs at each of its columns' edges. Clear skin costs as much to draw as
/// any other, so it follows the drawing closely.
std::vector<Vec2> SheetHeights(const FishDesign& design, Rect area) {
    constexpr float Clearance = 2.5f;
    const float column = area.Width() / SheetColumns;
    std::vector heights(SheetColumns + 1, Vec2(area.max.y, area.min.y));
    for (const Rect& reach : design.Reaches()) {
        const Rect needed = reach.Grown(Vec2(Clearance));
        const int last = std::min(Saturate(std::ceil((needed.max.x - area.min.x) / column)), SheetColumns);
        for (int i = std::max(Saturate((needed.min.x - area.min.x) / column), 0); i <= last; ++i) {
            heights[i] = {std::min(heights[i].x, needed.min.y), std::max(heights[i].y, needed.max.y)};
        }
    }
    return heights;
}

Mesh BuildFins(const FishDesign& design) {
    const SkinLayout layout(design);
    const std::vector<Vec2> heights = SheetHeights(design, layout.fish);
    Mesh mesh;
    AddSurface(mesh, {SheetColumns, design.Swims == FishDesign::Stroke::Tail ? 2 : 6}, false, [&](float u, float v) {
        const Vec2 span = SplineThrough(heights, u);
        return VertexAt(design, layout, {Lerp(layout.fish.min.x, layout.fish.max.x, u), Lerp(span.x, span.y, v)}, 0);
    });

    for (const auto& place : design.SideFin.curves) {
        const Vec2 hinge = place.front().place, size = layout.sideFin.Size();
        for (const float side : {-1.0f, 1.0f}) {
            AddSurface(mesh, {1, 1}, false, [&](float u, float v) {
                const Vec2 along((u - 1) * size.x, (v - 0.5f) * size.y + (u - 1) * size.x * 0.3f);
                const float out = (1 - u) * size.x;
                MeshVertex vertex = VertexAt(design, layout, hinge + along, side * (FlankAt(design, hinge) + out / 2));
                vertex.extra = Vec4(layout.Uv(layout.sideFin.min + size * Vec2(u, v)), vertex.extra.z, vertex.extra.w);
                vertex.color = {side * out * 0.3f * design.Scale(), 0, 0, 0};
                return vertex;
            });
        }
    }
    return mesh;
}

Bounds BoxOf(const FishDesign& design) {
    const Rect extent = design.Extent();
    const float width = std::min(extent.Height() * design.Girth, extent.Width()) / 2;
    return Bounds::Between(Vec3(-width, extent.min.y, extent.min.x) * design.Scale(),
                           Vec3(width, extent.max.y, extent.max.x) * design.Scale());
}

}  // namespace

FishModel::FishModel(FishDesign source)
    : design(std::make_shared<FishDesign>(std::move(source))),
      box(BoxOf(*design)),
      skin(std::make_shared<Picture>(
          Picture{SkinLayout(*design).pixels, Picture::Pixels([design = design] { return PaintSkin(*design); })})),
      body([design = design] { return BuildBody(*design); }),
      fins([design = design] { return BuildFins(*design); }) {}

void FishModel::AddTo(Shot& shot, const Pose& pose) {
    // A fish looks its best from the side, so it is shown turned a little more that way than it swims.
    const Vec3 heading = pose.world[2];
    const float flattery = std::atan2(heading.x, heading.z * ShownDepth) - std::atan2(heading.x, heading.z);
    Mat4 world = glm::rotate(Mat4(1), flattery, Vec3(0, 1, 0)) * pose.world;
    world[3] = pose.world[3];
    if (design->Banks > 0) {
        // Level as it comes or goes, and showing its back as it passes.
        const float passing = Normalized(Vec3(world[2])).x;
        world = glm::rotate(world, glm::radians(90 - design->Banks * passing), Vec3(0, 0, 1));
    }
    if (shot.Sees(box.Transformed(world))) AddParts(shot, world, pose.phase, 1);
}

Shot FishModel::Portrait(Vec2 shape) {
    constexpr float Yaw = 97, Phase = 1, Vigour = 0.4f;
    Shot shot = StudioShot({Vec3(box.center.z, box.center.y, 0), Vec3(box.extents.z, box.extents.y, 0)}, shape, 0);
    AddParts(shot, glm::rotate(Mat4(1), glm::radians(Yaw), Vec3(0, 1, 0)), Phase, Vigour);
    return shot;
}

void FishModel::AddParts(Shot& shot, const Mat4& world, float phase, float vigour) {
    const auto add = [&](LazyMesh& mesh, Material material) {
        material.Set("skin", skin);
        material.Set("stroke", Vec2(phase, vigour));
        shot.Add(mesh.Get(), box, std::make_shared<Material>(std::move(material)), world);
    };
    Material sheet("fish_fins", Material::Pass::Blended);
    sheet.twoSided = true;
    add(body, Material("fish_body"));
    add(fins, std::move(sheet));
}

}  // namespace quenzel
