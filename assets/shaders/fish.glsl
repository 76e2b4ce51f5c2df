// The vertex stage of a fish: a wave runs down it, growing as it goes.
#include "water.glsl"

varying vec2 uv;
varying vec4 veil;
varying vec3 normal;

#ifdef VERTEX
// Where it is in its stroke, and how hard it swims.
uniform vec2 stroke;

void main() {
    float beat = stroke.x + time * 2.2 - vertexExtra.w;
    float swing = (vertexExtra.z * sin(beat) + vertexColor.r * sin(time * 7.0 + stroke.x)) * stroke.y;
    vec4 point = model * vec4(vertexPosition + vec3(swing, 0.0, 0.0), 1.0);
    uv = vertexExtra.xy;
    veil = Haze(point.xyz) * 0.85;
    normal = normalize(mat3(model) * vertexNormal);
    gl_Position = viewProjection * point;
}
#else
uniform sampler2D skin;
#endif
