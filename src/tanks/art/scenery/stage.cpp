/*
 * Computes the height of the sand from x and z alone, so whatever asks for it agrees on the
 * ground.
 */
#include "tanks/art/scenery/stage.h"

namespace quenzel::stage {

float GroundHeight(float x, float z) {
    constexpr float Level = -13, Crest = 190;
    const float dunes = 2.2f * std::sin(x * 0.031f + z * 0.022f + 1) + 1.6f * std::sin(z * 0.05f - x * 0.017f);
    const float far = glm::smoothstep(60.0f, Crest, z);
    const float beyond = std::max(z - Crest, 0.0f);
    // The fall begins level at the crest and steepens toward a slope of 0.25; 100 units beyond, it
    // is about 13.6 deep.
    return Level + dunes + far * 5 * std::sin(x * 0.019f + 2.4f) - beyond * beyond * 0.003f / (1 + beyond * 0.012f);
}

}  // namespace quenzel::stage
