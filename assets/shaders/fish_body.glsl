// The solid part of a fish, lit and glossy. Light fades out toward its outline, where the fins' sheet takes over.
#include "fish.glsl"

#ifndef VERTEX
const vec3 Glint = vec3(0.06, 0.6, -0.798);

void main() {
    vec4 texel = texture(skin, uv);
    vec3 facing = normalize(normal);
    float inward = min(abs(facing.z) * 2.2, 1.0);
    float gloss = max(dot(facing, Glint), 0.0);
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;
    vec3 color = texel.rgb / max(texel.a, 0.01) * (1.0 + (facing.y * 0.17 + 0.05) * inward);
    color = mix(color, vec3(1.0), gloss * gloss * 0.3);
    result = vec4(color * (1.0 - veil.a) + veil.rgb, 1.0);
}
#endif
