// Flat colour: the vertex colour times _Color times _Texture.
#pragma default _Color 1 1 1 1
#pragma default _OffsetU 0
#pragma default _OffsetV 0

#ifdef VERTEX
#include "mesh_vertex.glsl"
uniform vec4 _Color;
uniform float _OffsetU;
uniform float _OffsetV;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv + vec2(_OffsetU, _OffsetV);
    vColor = aColor * _Color;
    vColor.rgb *= vColor.a;
#ifdef ADDITIVE
    // With premultiplied blending, colour that covers nothing is added.
    vColor.a = 0.0;
#endif
    gl_Position = uProjection * MeshToView() * vec4(aPosition, 1);
}
#else
uniform sampler2D _Texture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef UNTEXTURED
    oColor = vColor;
#else
    oColor = vColor * texture(_Texture, vUv);
#endif
}
#endif
