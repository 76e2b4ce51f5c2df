// The glitter of the surface, seen from below. It only adds light.
#include "caustics.glsl"

#ifdef VERTEX
void main() {
    PlaceNet(vertexPosition.xz * vec2(0.6, 0.9), vertexColor.a * 0.55);
    gl_Position = viewProjection * vec4(vertexPosition, 1.0);
}
#else
void main() {
    result = vec4(Net(), 0.0);
}
#endif
