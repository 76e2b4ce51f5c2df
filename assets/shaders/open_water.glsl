// The water behind everything, with shafts of light that fan out from a sun above the view. A window tall enough to look
// up nearly that far sees them melt into the glare around it.
#include "water.glsl"

varying vec3 water;
varying vec3 light;
// Across the shafts, and along them.
varying vec2 fan;

#ifdef VERTEX
uniform vec4 shaftColor;
uniform float _TimeOfSceneLoad;

void main() {
    vec4 ahead = viewProjection * vec4(0.0, 0.0, 1.0, 0.0);
    vec2 slope = (vertexPosition.xy - ahead.xy) / vec2(viewProjection[0][0], viewProjection[1][1]);
    // The light swells for a moment as each screen opens.
    float sinceLoad = max(time - _TimeOfSceneLoad, 0.0);
    float swell = 1.0 + 1.2 * sinceLoad * exp(-1.2 * sinceLoad);

    water = WaterColor(slope.y);
    light = shaftColor.rgb * (1.15 - water * 0.7) * shaftColor.a * swell * smoothstep(-0.16, 0.5, slope.y);
    fan = vec2(slope.x + 0.36 + eye.x / 900.0, 1.25 - slope.y);
    gl_Position = vec4(vertexPosition.xy, 1.0, 1.0);
}
#else
void main() {
    float across = fan.x / fan.y;
    float broad = Wave(across * 4.3 + time * 0.021);
    float fine = Wave(across * 9.7 - time * 0.034);
    float finest = Wave(across * 23.0 + time * 0.05);
    float shaft = broad * (0.2 + fine * (0.55 + 0.35 * finest)) + 0.12 * fine;
    // Near where they meet, the shafts give way to a glare as bright as they are on the whole.
    float glare = 1.0 - smoothstep(0.2, 0.65, fan.y);
    result = vec4(water + light * mix(shaft, 0.34, glare), 1.0);
}
#endif
