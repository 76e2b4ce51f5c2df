// The water that everything in the tank is seen through. On a software renderer fragments are the cost, so light and
// haze are worked out for vertices wherever that will do.
#include "mesh.glsl"

uniform vec4 surfaceColor;
uniform vec4 middleColor;
uniform vec4 depthColor;
uniform vec4 sunColor;
uniform vec4 shadeColor;
uniform float haze;

const vec3 Sun = vec3(-0.36, 0.8, -0.48);

// Open water, seen along a line of sight that rises by `slope`.
vec3 WaterColor(float slope) {
    vec3 low = mix(depthColor.rgb, middleColor.rgb, smoothstep(-0.26, 0.16, slope));
    return mix(low, surfaceColor.rgb, smoothstep(0.0, 0.5, slope));
}

// What lies between the eye and a point: a premultiplied colour to lay over it.
vec4 Haze(vec3 point) {
    vec3 sight = point - eye;
    float far = max(sight.z - 290.0, 0.0) / 300.0;
    float amount = haze * (1.0 - exp(-far * (0.4 + 0.62 * far)));
    return vec4(WaterColor(sight.y / max(sight.z, 1.0)), 1.0) * min(amount, 1.0);
}

// From 0 to 1 and back as x grows by 1. It costs far less than a sine.
float Wave(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}
