// A soft ink ellipse that fills its quad. The alpha of _Color fades it.
#pragma translucent
#pragma default _Color 1 1 1 1
#pragma default _Ink 0.086 0.055 0.227 0.6

#ifdef VERTEX
#include "mesh_vertex.glsl"
out vec2 vFromCentre;

void main() {
    vFromCentre = aUv * 2.0 - 1.0;
    gl_Position = uProjection * MeshToView() * vec4(aPosition, 1);
}
#else
uniform vec4 _Color;
uniform vec4 _Ink;
in vec2 vFromCentre;
out vec4 oColor;

void main() {
    oColor = vec4(_Ink.rgb, 1) * _Ink.a * _Color.a * (1.0 - smoothstep(0.55, 1.0, length(vFromCentre)));
}
#endif
