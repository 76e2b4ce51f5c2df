// A tinted picture.
#include "ui.glsl"

#ifndef VERTEX
void main() {
    result = PictureColor() * color;
}
#endif
