// A train of waves that bends the view behind it. uv.x runs from its front to its end; extra points outward.
#include "ui.glsl"

#ifndef VERTEX
const float Waves = 2.5;
const float Bend = 26.0;

void main() {
    float strength = 4.0 * uv.x * (1.0 - uv.x) * color.a;
    float slope = sin(uv.x * Waves * 6.2832) * strength;
    vec2 place = gl_FragCoord.xy / vec2(textureSize(picture, 0)) + extra * slope * Bend / screenSize;
    vec3 lit = texture(picture, place).rgb + max(slope, slope * 0.3) * (0.17 + 0.08 * extra.y);
    result = vec4(lit, 1.0) * min(strength * 4.0, 1.0);
}
#endif
