// A picture that can lose its colour and be lightened.
#include "ui.glsl"

#ifndef VERTEX
uniform float _GrayScale;
uniform float _Brightness;

void main() {
    vec4 texel = texture(picture, uv);
    vec3 faded = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), _GrayScale);
    result = vec4(min(faded * (1.0 + _Brightness), texel.a), texel.a) * color;
}
#endif
