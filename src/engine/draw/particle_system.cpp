/*
 * Simulates particles without moving them step by step: each one stores just its birth, life,
 * centre and seed. Update adds those that are due and drops expired ones, and Pose works out
 * place, size and colour from age and seed at each drawing. Sprites gathers the poses of the
 * living for both Paint, which draws them flat through the painter, and AddTo, which builds one
 * mesh of them that faces the camera.
 */
#include "engine/draw/particle_system.h"

#include "engine/clock.h"
#include "engine/draw/painter.h"
#include "engine/draw/pictures.h"

namespace quenzel {
namespace {

constexpr std::size_t MaxParticles = 1000;
/// Radians a second.
constexpr ParticleStyle::Range WobbleSpeed{1.5f, 3.5f};

struct Corner {
    Vec2 place;
    Vec2 uv;
};

constexpr Corner Corners[] = {{{-1, -1}, {0, 1}}, {{1, -1}, {1, 1}}, {{1, 1}, {1, 0}}, {{-1, 1}, {0, 0}}};

// `halfWidth` also carries the sprite's turn; rotated by a quarter it leads to the top edge. With
// {5, 0}, the corner {1, 1} lies at {5, 5}.
Vec2 Offset(const Corner& corner, Vec2 halfWidth) {
    return halfWidth * corner.place.x + Vec2(-halfWidth.y, halfWidth.x) * corner.place.y;
}

Vec2 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Rises from 0 to 1 over the share `width`.
float Ramp(float share, float width) {
    // A width of 0 means no fade at all, and is kept out of the division.
    return width > 0 ? Clamp01(share / width) : 1;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

void ParticleSystem::OnEnable() {
    // Systems of one style would otherwise move in step.
    const Vec3 place = Object().WorldPosition();
    random = Random(random.Bits() + Clock::Get().FrameCount() + std::hash<float>()(place.x + Pi * place.y + place.z));
    // A system that is already playing is not started over.
    if (style.playsWhenShown && !playing) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    playing = true;
    playTime = 0;
    Emit(style.burst);
    if (!style.prewarmed || !emission) return;
    // At a rate of 10 and a longest life of 2, this adds 20 particles born from 2 to 0.1 seconds
    // ago. Those whose own life was shorter are already over and do not show. A rate of 0 gives no
    // rounds, so nothing is divided by it.
    for (int i = Saturate(style.rate * style.life.max); i > 0; --i) {
        Spawn(Clock::Get().Time() - static_cast<float>(i) / style.rate, Vec3(0));
    }
}

void ParticleSystem::Emit(int count, Vec3 center) {
    while (count-- > 0) Spawn(Clock::Get().Time(), center);
}

void ParticleSystem::Spawn(double birth, Vec3 center) {
    // At the limit, the particle at the front of the queue makes room for the new one.
    if (particles.size() == MaxParticles) particles.pop_front();
    particles.push_back({birth, random.Float(style.life.min, style.life.max), center, random.Bits()});
}

// Counts by age rather than by queue length: Update removes from the front only, so a short-lived
// particle may wait behind one that lives longer.
int ParticleSystem::LiveCount() const {
    const double now = Clock::Get().Time();
    return static_cast<int>(std::ranges::count_if(particles, [&](const auto& p) { return now - p.birth < p.life; }));
}

void ParticleSystem::Update() {
    const double now = Clock::Get().Time();
    while (!particles.empty() && now - particles.front().birth >= particles.front().life) particles.pop_front();
    // Comes after the removal, so that particles still expire once the system has stopped.
    if (!playing) return;

    if (emission) owed += style.rate * FrameTime();
    // The remainder carries over: a rate of 30 at 60 frames a second owes half a particle a frame,
    // so one is born every other frame. Births are spread over the past frame so that high rates
    // do not come out in clumps.
    for (; owed >= 1; --owed) Spawn(now - random.Float(0, FrameTime()), Vec3(0));
    playTime += FrameTime();
    if (style.duration > 0 && playTime >= style.duration) Stop();
}

ParticleSystem::Sprite ParticleSystem::Pose(const Particle& particle, float age) const {
    // Seeding afresh gives a particle the same values at each drawing, provided that the draws
    // keep their order. Adding or moving one changes all that follow it; the colour, drawn only if
    // there are any, therefore comes last.
    Random chance(particle.seed);
    const auto draw = [&](ParticleStyle::Range range) { return chance.Float(range.min, range.max); };
    const float share = age / particle.life;

    Vec3 position = particle.center + style.gravity * (age * age / 2);
    for (int axis = 0; axis < 3; ++axis) position[axis] += style.area[axis] * draw({-0.5f, 0.5f});
    const Vec2 heading = Towards(style.direction + draw({-style.spread, style.spread}));
    // The distance covered at unit speed while the speed decays exponentially. It approaches 1 /
    // drag, so a speed of 100 with drag 2 carries a particle at most 50.
    const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    position += Vec3(heading * draw(style.speed) * coasted, 0);
    const float phase = draw({0, 2 * Pi});
    // Subtracting the sine of the phase makes the weave start from no offset at birth.
    position.x += style.wobble * (std::sin(phase + age * draw(WobbleSpeed)) - std::sin(phase));

    const float spin = draw(style.spin);
    const float size = draw(style.size) * Lerp(style.startScale, style.endScale, share);
    Color tint = Lerp(White, style.endTint, share);
    // With the default fades, alpha is at half when 0.05 of the life has passed, full from 0.1,
    // and falling after 0.65.
    tint.a *= Ramp(share, style.fadeIn) * Ramp(1 - share, style.fadeOut);
    if (!style.colors.empty()) tint = tint * style.colors[chance.Int(0, Count(style.colors))];
    // The wobble's phase doubles as the starting angle of those that spin; the others stay
    // upright.
    return {position, Towards(spin != 0 ? glm::degrees(phase) + spin * age : 0) * (size / 2), tint};
}

std::vector<ParticleSystem::Sprite> ParticleSystem::Sprites() const {
    std::vector<Sprite> sprites;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(Clock::Get().Time() - particle.birth);
        if (age < particle.life) sprites.push_back(Pose(particle, age));
    }
    return sprites;
}

void ParticleSystem::Paint(Painter& painter, Rect) const {
    const Brush brush = Brush::Textured(Pictures::Get().Find(style.picture));
    if (!brush.picture) return;
    painter.glow = style.glow;
    for (const Sprite& sprite : Sprites()) {
        std::array<UiVertex, 4> quad;
        std::ranges::transform(Corners, quad.begin(), [&](const Corner& corner) {
            return UiVertex{Vec2(sprite.position) + Offset(corner, sprite.halfWidth), sprite.color, corner.uv};
        });
        painter.Fan(brush, quad);
    }
}

void ParticleSystem::AddTo(Shot& shot, const Mat4& world) const {
    const auto picture = particles.empty() ? nullptr : Pictures::Get().Find(style.picture);
    if (!picture) return;

    // The transpose undoes the view's rotation, so the sprites' x and y follow the camera's. Of
    // the object's own matrix, only the length of its x axis counts here, as a uniform scale.
    const glm::mat3 facing = glm::transpose(glm::mat3(shot.view)) * glm::length(Vec3(world[0]));
    const auto mesh = std::make_shared<Mesh>();
    for (const Sprite& sprite : Sprites()) {
        const Vec3 middle = world * Vec4(sprite.position, 1);
        const Color tint = sprite.color * color;
        // The same premultiplying and glow that Painter::Triangles applies to what Paint draws.
        const Color premultiplied{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a * (1 - style.glow)};
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Corner& corner : Corners) {
            mesh->vertices.push_back({.position = middle + facing * Vec3(Offset(corner, sprite.halfWidth), 0),
                                      .color = premultiplied,
                                      .extra = Vec4(corner.uv, 0, 0)});
        }
        // The corners run counter-clockwise as seen, and z points ahead, so the order is reversed
        // to turn the front towards the eye.
        for (const std::uint32_t corner : {0, 2, 1, 0, 3, 2}) mesh->indices.push_back(first + corner);
    }
    const auto material = std::make_shared<Material>("sprite", Material::Pass::Blended);
    material->Set("picture", picture);
    // The vertices are in world space already, hence the identity matrix.
    if (!mesh->vertices.empty()) shot.Add(mesh, mesh->MeasureBounds(), material, Mat4(1));
}

}  // namespace quenzel
