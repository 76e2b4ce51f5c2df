// An unlit, tinted picture in the 3D view.
#include "mesh.glsl"

varying vec4 color;
varying vec2 uv;

#ifdef VERTEX
void main() {
    color = vertexColor;
    uv = vertexExtra.xy;
    gl_Position = viewProjection * model * vec4(vertexPosition, 1.0);
}
#else
uniform sampler2D picture;

void main() {
    result = texture(picture, uv) * color;
}
#endif
