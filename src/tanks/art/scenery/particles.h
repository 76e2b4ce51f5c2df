#pragma once

#include <optional>

#include "engine/draw/particle_system.h"
#include "tanks/art/scenery/tank_design.h"

namespace quenzel {

/// What a prop gives off all the time, if anything.
std::optional<ParticleStyle> AmbientParticles(const PropDesign& prop);
/// What celebrates the growth of a prop of this size.
std::vector<ParticleStyle> GrowthParticles(float size);
/// The motes and bubbles of open water, each with the place that it comes from.
std::vector<std::pair<Vec3, ParticleStyle>> DriftingParticles(const WaterDesign& water);

ParticleStyle GustParticles();

/// Flakes that are let go `FoodDrop` above the middle of the tank come to drift where the fish look for them.
ParticleStyle FoodParticles();
inline constexpr float FoodDrop = 90;

}  // namespace quenzel
