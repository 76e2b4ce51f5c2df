// Plain colour.
#include "ui.glsl"

#ifndef VERTEX
void main() {
    result = color;
}
#endif
