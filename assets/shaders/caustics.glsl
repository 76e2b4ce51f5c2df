// The net of light that waves throw: two copies of one picture that drift across each other.
#include "water.glsl"

varying vec4 netPlaces;
varying vec3 netLight;

#ifdef VERTEX
uniform vec4 causticColor;

void PlaceNet(vec2 point, float strength) {
    netPlaces = vec4(point / 130.0 + time * vec2(0.011, 0.016), point.yx / 170.0 - time * vec2(0.014, 0.009));
    netLight = causticColor.rgb * causticColor.a * strength;
}
#else
uniform sampler2D caustics;

vec3 Net() {
    float first = texture(caustics, netPlaces.xy).r;
    float second = texture(caustics, netPlaces.zw + first * 0.012).r;
    return netLight * (0.55 * (first + second) + 1.5 * first * second);
}
#endif
