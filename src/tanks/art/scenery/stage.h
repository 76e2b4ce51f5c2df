#pragma once

#include "engine/space/bounds.h"

/// The measures that all tanks share. The view is about 160 units wide halfway into the swim volume.
namespace quenzel::stage {

inline constexpr Bounds SwimVolume{{0, 95, 0}, {200, 95, 65}};
inline constexpr Bounds CameraVolume{{0, 95, 0}, {215, 95, 65}};
inline constexpr Vec3 Eye{0, 92, -330};
inline constexpr float FieldOfView = 27.3f;

/// The furthest that anything sways, as a share of its size.
inline constexpr float MaxSway = 0.15f;

/// The height of the sand, which rolls a little and falls away behind a far crest.
float GroundHeight(float x, float z);

}  // namespace quenzel::stage
