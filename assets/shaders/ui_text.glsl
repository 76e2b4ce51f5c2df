// A character's distance field. extra.x is the value at its edge, extra.y the pixels that the values span.
#include "ui.glsl"

#ifndef VERTEX
void main() {
    result = color * clamp((texture(picture, uv).r - extra.x) * extra.y + 0.5, 0.0, 1.0);
}
#endif
