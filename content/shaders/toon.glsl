// Two tones, a highlight, a warm rim and an ink outline. The base colour is the vertex colour times _Color times
// _Texture; where the texture is transparent, the base colour shows without it.
#pragma outline
#pragma default _Color 1 1 1 1
#pragma default _Opacity 1
// The outline's width in the mesh's units, scaled by each vertex's alpha. 0 leaves it out.
#pragma default _Outline 0.01
#pragma default _OutlineColor 0.086 0.055 0.227 1
// _ShaderLUT tints the model with the light of a place: its left end is the shade, its right end full light.
#pragma default _ShaderLUTOpacity 1
// Bends normals towards the light; about 0.35 keeps a face clear of shade.
#pragma default _LightBias 0
// The highlight's colour and strength, and how squarely the light must fall to make one.
#pragma default _HighlightColor 1 1 1 1
#pragma default _Highlight 0.16
#pragma default _HighlightEdge 0.93
// The strength of the warm rim is the product of these two.
#pragma default _RimIntensity 1
#pragma default _RimOpacity 1
// A glow all round the edge, which spreads inwards as the power falls.
#pragma default _RimColor 0 0 0 0
#pragma default _RimPower 5
#pragma default _Emission 0 0 0 0

uniform float _Opacity;

#if defined(VERTEX) && defined(OUTLINE)
#include "mesh_vertex.glsl"
layout(location = 6) in vec3 aOutlineDirection;
uniform float _Outline;

void main() {
    mat4 toView = MeshToView();
    vec3 outwards = mat3(toView) * aOutlineDirection * _Outline * aColor.a;
    vec3 position = (toView * vec4(aPosition, 1)).xyz + outwards;
    // Sinking the hull along the line of sight leaves the silhouette as it is and thins the lines inside it.
    bool perspective = uProjection[3][3] == 0.0;
    position += (perspective ? normalize(position) : vec3(0, 0, 1)) * length(outwards) * 0.1;
    gl_Position = uProjection * vec4(position, 1);
}

#elif defined(OUTLINE)
uniform vec4 _OutlineColor;
out vec4 oColor;

void main() {
    oColor = vec4(_OutlineColor.rgb, 1) * _Opacity;
}

#elif defined(VERTEX)
#include "mesh_vertex.glsl"
uniform vec4 _Color;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColor;

void main() {
    mat4 toView = MeshToView();
    vec4 position = toView * vec4(aPosition, 1);
    vNormal = mat3(toView) * aNormal;
    vUv = aUv;
    vColor = aColor.rgb * _Color.rgb;
    gl_Position = uProjection * position;
}

#else
uniform sampler2D _Texture;
uniform sampler2D _ShaderLUT;
uniform float _ShaderLUTOpacity, _LightBias, _Highlight, _HighlightEdge, _RimIntensity, _RimOpacity, _RimPower;
uniform vec4 _HighlightColor, _RimColor, _Emission;
uniform vec3 uKeyLight, uRimLight;
uniform vec4 uShade, uRimColor;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColor;
out vec4 oColor;

// A step that is one pixel wide, since multisampling does not smooth edges inside a triangle.
float Past(float edge, float value) {
    return clamp((value - edge) / max(fwidth(value), 1e-4) + 0.5, 0.0, 1.0);
}

void main() {
    vec4 paint = texture(_Texture, vUv);
    vec3 base = vColor * (paint.rgb + 1.0 - paint.a);
    vec3 normal = normalize(vNormal);
    float light = dot(normalize(normal + uKeyLight * _LightBias), uKeyLight);

    vec3 color = base * mix(uShade.rgb, vec3(0.93 + 0.08 * light), Past(0.22, light));
    color *= mix(vec3(1), textureLod(_ShaderLUT, vec2(light * 0.5 + 0.5, 0.5), 0.0).rgb, _ShaderLUTOpacity);
    color = mix(color, _HighlightColor.rgb, _Highlight * Past(_HighlightEdge, light));

    // Dark cloth takes a lighter shade of itself; pale surfaces take the rim light's own colour.
    float paleness = clamp(dot(base, vec3(0.3, 0.5, 0.2)) - 0.15, 0.0, 1.0);
    vec3 rim = mix(base * 1.25 + vec3(0.06, 0.04, 0.14), uRimColor.rgb, paleness * 0.7);
    color = mix(color, rim, min(0.85 * _RimIntensity * _RimOpacity, 1.0) * Past(0.56, dot(normal, uRimLight)));

    float edge = pow(clamp(1.0 + normal.z, 1e-4, 1.0), _RimPower);
    color = mix(color, _RimColor.rgb, edge * _RimColor.a * 0.7) + _Emission.rgb;
    oColor = vec4(min(color, 1.0), 1) * _Opacity;
}
#endif
