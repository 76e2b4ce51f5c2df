// The sheet through the middle of a fish, and its side fins.
#include "fish.glsl"

#ifndef VERTEX
void main() {
    vec4 texel = texture(skin, uv);
    result = vec4(texel.rgb * (1.0 - veil.a) + veil.rgb * texel.a, texel.a);
}
#endif
