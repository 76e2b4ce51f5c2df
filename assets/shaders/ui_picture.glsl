// A tinted picture.
#include "ui.glsl"

#ifndef VERTEX
void main() {
    result = texture(picture, uv) * color;
}
#endif
