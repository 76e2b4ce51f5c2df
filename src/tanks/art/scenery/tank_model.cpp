/*
 * Builds the meshes of a tank and puts them together into pictures. Each prop's shape is sculpted
 * from its design about its own origin, and its patch on the sand is then measured from that
 * shape. The meshes are held as `LazyMesh`, whose builders carry copies of what they need, and
 * copies of a prop share them. The two `Portrait` methods add the meshes to a `Shot` with
 * materials made for that call.
 */
#include "tanks/art/scenery/tank_model.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/pictures.h"
#include "tanks/art/scenery/models.h"
#include "tanks/art/scenery/stage.h"
#include "tanks/art/studio.h"
#include "tanks/art/surface.h"

namespace quenzel {
namespace {

using Pass = Material::Pass;

/// Wide enough for the view from either end of the tank.
constexpr float FloorWidth = 760;
constexpr float FloorFront = -190, FloorBack = 260;
constexpr float SurfaceHeight = 262, SurfaceFront = -120, SurfaceBack = 330;
/// The floor and the surface go on to the camera's place for a window so much taller than wide that it looks that far
/// down or up; no other sees them there.
constexpr float FloorNearest = stage::Eye.z + 1, SurfaceNearest = FloorNearest;
/// The camera may go this far to look at a decoration without leaving its bounds.
constexpr float MaxFocus = 140;

constexpr int CausticPixels = 128;
constexpr int CausticCells = 5;

/// Leaves out the triangles that face away from the camera wherever it goes.
void TrimBack(Mesh& mesh) {
    // Roughly the direction of view, inward and a little down. A triangle goes if its outward side
    // points within about 53 degrees of it, a margin that leaves the flanks for a camera that
    // moves.
    constexpr Vec3 Sight{0, -0.2f, 0.98f};
    constexpr float Hidden = 0.6f;
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        const Vec3 facing = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        // A triangle without area has no valid normal; the comparison then fails and it is dropped
        // too.
        if (glm::dot(facing, Sight) < Hidden) kept.insert(kept.end(), &mesh.indices[i], &mesh.indices[i] + 3);
    }
    // The vertices stay, so `CastOnSand` still measures the whole shape.
    mesh.indices = std::move(kept);
}

Mesh SculptProp(const PropDesign& design) {
    Mesh mesh;
    // Seeded by the place, so a prop keeps its shape from one build to the next, and two of a kind
    // differ if they stand apart. Negative sums wrap round, which does no harm to a seed.
    Random chance(static_cast<std::uint64_t>(std::llround(design.position.x * 977 + design.position.z * 131)));
    // Size and turn are baked into the mesh, so drawing needs nothing but a shift to the prop's
    // position. `TrimBack` relies on this as well, since it must see the triangles as they will
    // face.
    const Sculptor sculptor = Sculptor(mesh, chance, design.size).At(Vec3(0), {0, design.turn, 0});
    FindPropModel(design.model)(sculptor, design.first, design.second);
    TrimBack(mesh);
    return mesh;
}

/// A soft patch on the sand under what the prop has near the ground: dark, or bright under a prop that glows.
Mesh CastOnSand(const PropDesign& design, const Mesh& prop) {
    constexpr float Lift = 0.9f;
    // Starting from 0 keeps the prop's origin inside the stretch, even if nothing of it comes near
    // the ground.
    float left = 0, right = 0;
    for (const MeshVertex& vertex : prop.vertices) {
        if (vertex.position.y > design.size * 0.3f) continue;
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
    }
    const bool glows = design.effect == PropDesign::Effect::Glow || design.effect == PropDesign::Effect::Smoke;
    // A foot from -10 to 10 gives a radius of 17.2, or 33.2 with a glow.
    const float radius = (right - left) * 0.66f + (glows ? 20.0f : 4.0f);
    const Color middle = glows ? Shaded(design.second, 0.42f).WithAlpha(0) : Color{0.01f, 0.05f, 0.14f, 0.5f};

    Mesh mesh;
    AddSurface(mesh, {10, 2}, true, [&](float u, float v) {
        // `v` runs from the rim at 0 to the middle at 1; the ring between them, at 0.5, lies at
        // 0.65 of the radius.
        Vec3 point = Outward(u, radius * (1 - v * v * 0.6f - v * 0.4f)) + Vec3((left + right) / 2, 0, 0);
        // Wide patches are flattened to reach at most 26 units in depth, and all are moved 2 units
        // toward the viewer.
        point.z = point.z * std::min(26 / radius, 1.0f) - 2;
        const Vec3 inTank = design.position + point;
        // Measured from the prop, because the patch is drawn at the prop's position; under a
        // raised prop it still lies on the sand. The lift is needed because the drawn floor, with
        // cells about 20 units wide, only approximates this height.
        point.y = stage::GroundHeight(inTank.x, inTank.z) - design.position.y + Lift;
        return MeshVertex{.position = point, .color = Lerp(Color{0, 0, 0, 0}, middle, glows ? v * v : v)};
    });
    return mesh;
}

/// Covers the screen from behind all else; the shader places it.
Mesh BuildBackdrop() {
    Mesh mesh;
    AddSurface(mesh, {1, 16}, false,
               [](float u, float v) { return MeshVertex{Vec3(2 * u - 1, 2 * v - 1, FloorBack)}; });
    return mesh;
}

Mesh BuildSand(Color color) {
    Mesh mesh;
    const auto floor = [&](float front, float back) {
        // `front` and `back` are copied because the outer call has returned by the time
        // `AddSurface` uses them.
        return [&, front, back](float u, float v) {
            const float x = (u - 0.5f) * FloorWidth, z = Lerp(front, back, v);
            const float mottle = std::sin(x * 0.11f + z * 0.07f) * std::sin(z * 0.13f - x * 0.05f);
            return MeshVertex{.position = {x, stage::GroundHeight(x, z), z},
                              .color = Shaded(color, 1 + 0.05f * mottle)};
        };
    };
    AddSurface(mesh, {38, 22}, false, floor(FloorFront, FloorBack));
    // Has the same 38 columns as the strip behind it, so the vertices along the shared edge match
    // and no gap opens there.
    AddSurface(mesh, {38, 7}, false, floor(FloorNearest, FloorFront));
    return mesh;
}

/// The glitter from `front` to `back`, fading away toward the back if it `fades`.
Mesh BuildSurface(float front, float back, bool fades) {
    Mesh mesh;
    AddSurface(mesh, {1, 8}, false, [=](float u, float v) {
        // x runs against `u`, the other way round from the sand, so that the sheet faces down.
        const Vec3 point((0.5f - u) * FloorWidth, SurfaceHeight, Lerp(front, back, v));
        // Full strength for the first 0.3 of the way, half at 0.65 and nothing at the back edge.
        return MeshVertex{.position = point, .color = White.WithAlpha(fades ? 1 - glm::smoothstep(0.3f, 1.0f, v) : 1)};
    });
    return mesh;
}

/// A net of bright, wavy lines that tiles: the borders between cells around scattered points.
Bitmap PaintCaustics() {
    Random chance;
    std::array<Vec2, CausticCells * CausticCells> points;
    for (Vec2& point : points) point = Vec2{chance.Float(0.1f, 0.9f), chance.Float(0.1f, 0.9f)};

    Bitmap bitmap(glm::ivec2(CausticPixels), Bitmap::Grey);
    for (int i = 0; i < Count(bitmap.bytes); ++i) {
        Vec2 place(Share(i % CausticPixels, CausticPixels), Share(i / CausticPixels, CausticPixels));
        // The wobble makes four whole waves across the picture, so that it still meets itself at
        // the edges. Adding 1 keeps the cells positive, even for the neighbour before the first,
        // since a negative remainder would index outside `points`.
        place = (place + 1.0f + 0.022f * glm::sin(Vec2(place.y, place.x) * 8.0f * Pi)) * Vec2(CausticCells);
        float nearest = 9, next = 9;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(place) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
            // Cells five apart share a point, which is what makes the net tile.
            const Vec2 point = Vec2(cell) + points[cell.y % CausticCells * CausticCells + cell.x % CausticCells];
            const float distance = glm::distance(place, point);
            // `next` has to be updated first, while `nearest` still holds the old value. From 0.5
            // and 0.9, a distance of 0.3 gives a `next` of 0.5 and then a `nearest` of 0.3; the
            // other way round both would be 0.3, which looks like a border.
            next = std::min(next, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        // The ratio is 1 midway between the two nearest points and 0 at a point. The fifth power
        // thins the lines: 0.8 falls to 0.33. The last factor dims borders where the points lie
        // close together.
        bitmap.bytes[i] = static_cast<std::uint8_t>(255 * std::pow(nearest / next, 5.0f) * Clamp01(0.45f + nearest));
    }
    return bitmap;
}

// The crest comes out slightly above `top`, so that what stands there sinks in: for a radius of 40
// the centre is 2.8 below and the half height 3.4, which leaves 0.6.
Mesh BuildMound(Vec3 top, float radius) {
    Mesh mesh;
    Random chance;
    const Sculptor::Colors sand{Color::Hex(0xc99a5c), Color::Hex(0xe0b878), Color::Hex(0xf7e2ad), Color::Hex(0xe8c98f)};
    Sculptor(mesh, chance, 1).Glowing(0.85f).Ball(top - Up * radius * 0.07f, Vec3(1, 0.085f, 0.72f) * radius, sand, 32);
    return mesh;
}

void AddProp(Shot& shot, const Prop& prop, const PropMaterials& materials, Vec3 position) {
    shot.Add(prop.mesh->Get(), prop.mesh->GetBounds(), materials.body, glm::translate(Mat4(1), position));
}

}  // namespace

// The builders copy the design rather than refer to this prop, which may be moved within a vector
// before they run. The shadow's builder also holds the prop's mesh, and asking for the shadow
// builds that mesh first.
Prop::Prop(const PropDesign& design)
    : design(design), mesh(std::make_shared<LazyMesh>([design] { return SculptProp(design); })) {
    if (design.effect == PropDesign::Effect::None) return;
    shadow = std::make_shared<LazyMesh>([design, mesh = mesh] { return CastOnSand(design, *mesh->Get()); });
}

PropMaterials::PropMaterials()
    : body(std::make_shared<Material>("prop")), shadow(std::make_shared<Material>("prop_shadow", Pass::Blended)) {
    body->Set("_Color", White);
    shadow->Set("_Color", White);
}

// `pictured` and `focus` are worked out from `parts`, so `parts` must stay declared before them.
// There must be at least one part. A decoration at x = 180 is looked at from 140.
DecorationModel::DecorationModel(const DecorationDesign& design)
    : id(design.Id),
      parts(design.Parts.begin(), design.Parts.end()),
      pictured(std::min(design.Pictured, Count(parts))),
      focus(std::clamp(parts.front().design.position.x, -MaxFocus, MaxFocus)) {}

// Parts that touch the first in the tank do so here. The others are gathered on either side of it, on a mound of sand.
Shot DecorationModel::Portrait(Vec2 shape) const {
    constexpr float Tilt = 14, Overlap = 0.62f;
    const Prop& main = parts.front();
    const Vec3 mainReach = main.mesh->GetBounds().extents;
    std::vector<Vec3> places;
    Vec3 min(0), max(0);
    for (int i = 0; i < pictured; ++i) {
        const Bounds& bounds = parts[i].mesh->GetBounds();
        const float touching = mainReach.x + bounds.extents.x;
        // Height is dropped, so raised parts come down to the mound as well.
        Vec3 place = (parts[i].design.position - main.design.position) * Vec3(1, 0, 1);
        // Odd parts go to the right and even ones to the left, a little nearer the viewer. With
        // half widths of 10 and 5, part 1 goes to x = 9.3 and z = -4.5. The first part is at
        // distance 0 and stays in the middle.
        if (glm::length(place) > touching) place = Vec3(i % 2 == 0 ? -Overlap : Overlap, 0, -0.3f) * touching;
        places.push_back(place);
        min = glm::min(min, place + bounds.Min());
        max = glm::max(max, place + bounds.Max());
    }

    const Vec3 foot = (min + max) * Vec3(0.5f, 0, 0.5f);
    // The height counts too, so that something tall and thin does not stand on a tiny mound: 60
    // wide, 30 deep and 100 high gives the largest of 34.2, 18.6 and 36.
    const float radius = std::max({(max.x - min.x) * 0.57f, (max.z - min.z) * 0.62f, max.y * 0.36f});
    const auto mound = std::make_shared<const Mesh>(BuildMound(foot, radius));
    const Bounds ground = mound->MeasureBounds();
    // What is framed is an upright rectangle through the middle of the group. Its lower edge lies
    // beneath the mound, whose underside is at 0.155 of the radius.
    min = {ground.Min().x, -radius * 0.26f, foot.z};
    max = {ground.Max().x, max.y + (max.z - foot.z) * 0.2f, foot.z};

    Shot shot = StudioShot(Bounds::Between(min, max), shape, Tilt);
    const PropMaterials materials;
    shot.Add(mound, ground, materials.body, Mat4(1));
    for (int i = 0; i < pictured; ++i) AddProp(shot, parts[i], materials, places[i]);
    return shot;
}

// The sand's builder takes its colour from `water`, which must therefore be declared before
// `sand`. It keeps a copy, so no builder refers back to this model.
TankModel::TankModel(const TankDesign& design)
    : id(design.Id),
      water(design.Water),
      scenery(design.Scenery.begin(), design.Scenery.end()),
      decorations(design.Decorations.begin(), design.Decorations.end()),
      picturedFish(design.PicturedFish),
      backdrop(std::make_shared<LazyMesh>(BuildBackdrop)),
      sand(std::make_shared<LazyMesh>([color = water.Sand] { return BuildSand(color); })),
      surface(std::make_shared<LazyMesh>([] { return BuildSurface(SurfaceFront, SurfaceBack, true); })),
      // Apart from the rest of the surface, so that where that is drawn among all else that is mixed in stays as it is.
      nearSurface(std::make_shared<LazyMesh>([] { return BuildSurface(SurfaceNearest, SurfaceFront, false); })),
      caustics(std::make_shared<Picture>(Picture{.size = glm::ivec2(CausticPixels),
                                                 .source = Picture::Pixels(PaintCaustics),
                                                 .mipmapped = false,
                                                 .repeats = true})) {}

// The meshes are shared between calls but the materials are new each time, so a caller can change
// them without affecting another.
std::vector<TankModel::Layer> TankModel::Surroundings() const {
    std::vector<Layer> layers{{backdrop, std::make_shared<Material>("open_water", Pass::Backdrop)},
                              {sand, std::make_shared<Material>("sand", Pass::Backdrop)},
                              {surface, std::make_shared<Material>("water_surface", Pass::Blended)},
                              {nearSurface, std::make_shared<Material>("water_surface", Pass::Blended)}};
    for (const Layer& layer : layers) {
        layer.second->Set("caustics", caustics);
        layer.second->SetFloat("_TimeOfSceneLoad", 0);
    }
    // Picks the sand by its place in the list above, so the two must change together.
    layers[1].second->solid = true;
    return layers;
}

Shot TankModel::Portrait(Vec2 shape) const {
    // The view from the camera's place, cut down to the reef and the water just above it.
    constexpr float HalfWidth = 0.32f, Bottom = -0.41f, Near = 5, Far = 2000;
    // Half the view's width and height at a distance of 1; a shape of 400 by 300 gives 0.32 and
    // 0.24.
    const Vec2 half = shape * HalfWidth / shape.x;
    const Mat4 level = glm::frustumLH_NO(-half.x * Near, half.x * Near, -half.y * Near, half.y * Near, Near, Far);
    // The view looks straight along z, and the picture is slid up after projection instead of
    // tilting the camera, so uprights stay upright. With a half height of 0.24, `Bottom` projects
    // to -1.71 and the shift of 0.71 brings it to the lower edge at -1; the upper edge is then at
    // 0.07.
    Shot shot{.view = glm::translate(Mat4(1), -stage::Eye),
              .projection = glm::translate(Mat4(1), Vec3(0, -1 - Bottom / half.y, 0)) * level};
    water.ApplyTo(shot.values);
    // Time stands at 0, as does the load time in `Surroundings`, so the picture does not depend on
    // when it is taken.
    shot.values.SetFloat("time", 0);

    for (const auto& [mesh, material] : Surroundings()) shot.Add(mesh->Get(), mesh->GetBounds(), material, Mat4(1));
    const PropMaterials materials;
    const auto addAll = [&](const std::vector<Prop>& props) {
        for (const Prop& prop : props) {
            AddProp(shot, prop, materials, prop.design.position);
            const Mat4 place = glm::translate(Mat4(1), prop.design.position);
            // The patch uses the same shift as the prop, since its vertices are relative to the
            // prop's position.
            if (prop.shadow) shot.Add(prop.shadow->Get(), prop.shadow->GetBounds(), materials.shadow, place);
        }
    };
    addAll(scenery);
    for (const DecorationModel& decoration : decorations) addAll(decoration.parts);
    return shot;
}

}  // namespace quenzel
