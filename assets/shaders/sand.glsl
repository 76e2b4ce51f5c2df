// The floor of the tank.
#include "caustics.glsl"

varying vec3 color;

#ifdef VERTEX
void main() {
    vec4 veil = Haze(vertexPosition * vec3(1.0, 1.0, 1.45) + vec3(0.0, 0.0, 20.0));
    veil.rgb = WaterColor((vertexPosition.y - eye.y) / (vertexPosition.z - eye.z)) * veil.a;
    vec3 light = mix(shadeColor.rgb, sunColor.rgb, clamp(dot(vertexNormal, Sun) * 1.6 - 0.38, 0.0, 1.0));
    color = vertexColor.rgb * light * (1.0 - veil.a) + veil.rgb;
    PlaceNet(vertexPosition.xz, (1.0 - veil.a) * (1.0 - veil.a));
    gl_Position = viewProjection * vec4(vertexPosition, 1.0);
}
#else
void main() {
    result = vec4(color + Net(), 1.0);
}
#endif
