// The vertex stage that all UI shaders share. Colours are premultiplied.
varying vec4 color;
varying vec2 uv;
varying vec2 extra;

uniform vec2 screenSize;

#ifdef VERTEX
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexExtra;

void main() {
    color = vertexColor;
    uv = vertexUv;
    extra = vertexExtra;
    gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D picture;
#endif
