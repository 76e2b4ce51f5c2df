// What every shader of the 3D view is given.
uniform mat4 model;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float time;

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexExtra;
#endif
