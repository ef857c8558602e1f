// Draws a painter's list. EDGED adds boxes and letters, whose edges come from a distance; TEXTURED adds pictures.
// The attributes are those of PaintVertex, and every colour is premultiplied.
#ifdef TEXTURED
#define EDGED
#endif

#ifdef VERTEX

layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aBorderColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aDetail;

uniform mat4 uToClip;

out vec4 vColor;
#ifdef EDGED
out vec4 vPlace;
flat out vec4 vBorderColor;
flat out vec4 vShape;
flat out vec2 vManner;
#endif

void main() {
    gl_Position = uToClip * vec4(aPlace.xy, 0.0, 1.0);
    vColor = aColor;
#ifdef EDGED
    vPlace = vec4(aPlace.zw, aDetail.xy);
    vBorderColor = aBorderColor;
    vShape = aShape;
    vManner = aDetail.zw;
#endif
}

#else

in vec4 vColor;
out vec4 fragment;

#ifdef EDGED
in vec4 vPlace;
flat in vec4 vBorderColor;
flat in vec4 vShape;
flat in vec2 vManner;

uniform sampler2D uGlyphs;
uniform vec2 uGlyphTexel;
#ifdef TEXTURED
uniform sampler2D uPicture;
#endif

const float Flat = 0.0, Glyph = 2.0, Picture = 3.0;
const float GlyphSpread = 12.0;

float BoxDistance(vec2 point) {
    vec2 beyond = abs(point) - vShape.xy + vShape.z;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
}

float GlyphDistance(vec2 texel) {
    return (0.5 - textureLod(uGlyphs, texel * uGlyphTexel, 0.0).r) * 2.0 * GlyphSpread - vShape.z;
}

void main() {
    float effect = vManner.x, kind = vManner.y;
    vec2 local = vPlace.xy;
    vec4 slopes = vec4(dFdx(local), dFdy(local));
    float softness = max(0.5 * length(slopes), kind == Picture ? 1e-4 : max(effect, 1e-4));
    float outside = kind == Glyph ? GlyphDistance(local) : BoxDistance(local);
    vec3 cover = smoothstep(-softness, softness, vec3(0.0, vShape.w, -vShape.w) - outside);

    vec4 color = vColor;
#ifdef TEXTURED
    vec4 picture = texture(uPicture, vPlace.zw);
    picture.rgb = mix(picture.rgb, vec3(dot(picture.rgb, vec3(0.3, 0.59, 0.11))), effect);
    color *= kind == Picture ? picture : vec4(1.0);
#endif
    // Inside the border lies the fill alone; under the border's inner half it shows only if the border lets it.
    vec4 border = vBorderColor * (cover.y - cover.z);
    vec4 shaped = border + color * (cover.z + (cover.x - cover.z) * (1.0 - vBorderColor.a));
    fragment = kind == Flat ? vColor : shaped;
}
#else
void main() {
    fragment = vColor;
}
#endif

#endif
