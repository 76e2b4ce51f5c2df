// The shade, or the pool of light, that a prop casts on the sand. Its colours are premultiplied.
#include "water.glsl"

varying vec4 color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec4 point = model * vec4(vertexPosition, 1.0);
    color = vertexColor * (1.0 - Haze(point.xyz).a) * _Color.a;
    gl_Position = viewProjection * point;
}
#else
void main() {
    result = color;
}
#endif
