// Whatever stands on the sand. vertexExtra holds how far it sways, how far it lags, and how much it glows.
#include "water.glsl"

varying vec4 color;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 causticColor;

void main() {
    float current = time * 0.13 + model[3].x * 0.006 - vertexExtra.y * 0.16;
    float sway = (Wave(current) - 0.5) * 1.6 + (Wave(current * 2.3) - 0.5) * 0.4;
    vec3 point = (model * vec4(vertexPosition + vec3(vertexExtra.x * sway, 0.0, 0.0), 1.0)).xyz;

    float sunlit = clamp(dot(vertexNormal, Sun) * 0.72 + 0.52, 0.0, 1.15);
    float grounded = mix(0.76, 1.07, smoothstep(-1.0, 9.0, vertexPosition.y));
    vec3 light = mix(shadeColor.rgb, sunColor.rgb, sunlit) * grounded;
    float dapple = Wave(point.x * 0.035 + time * 0.11) * Wave((point.z + point.y) * 0.03 - time * 0.08);
    vec3 lit = vertexColor.rgb * light + causticColor.rgb * (causticColor.a * haze * 0.5 * dapple * max(vertexNormal.y, 0.0));
    float glow = vertexExtra.z;
    lit = mix(lit, vertexColor.rgb * (0.94 + 0.16 * Wave(current * 1.7)), glow);

    vec4 veil = Haze(point) * (1.0 - 0.5 * glow);
    color = vec4(lit * (1.0 - veil.a) + veil.rgb, 1.0) * vec4(_Color.rgb, 1.0) * _Color.a;
    gl_Position = viewProjection * vec4(point, 1.0);
}
#else
void main() {
    result = color;
}
#endif
