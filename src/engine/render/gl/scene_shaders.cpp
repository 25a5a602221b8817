/*
 * Holds the GLSL of the scene's five shader families, together with the preludes that `link` in
 * program.cpp puts before every vertex and fragment stage. The defines that come ahead of a
 * prelude choose among the `#ifdef` branches, so one source yields many programs. Vertex stages
 * get the mesh's placement from `toWorld()`, whichever way it is skinned, and pass colour and
 * texture coordinates on to their fragment stage. The header's `extern` declarations must be seen
 * first, since a constant without one would be local to this file.
 */
#include "engine/render/gl/shader_source.h"

namespace jade {

// A `mat3x4` has three columns of four, and a vector multiplied from the left is dotted with each
// column. A column of (1, 0, 0, 5) therefore takes x = 2 to 2 + 5 = 7, and a w of 0, as for
// normals, leaves the translation out. Joint 2 reads `uRows[6]` to `uRows[8]`. Blended weights
// must add up to 1, or the mesh changes size; without BLENDS_JOINTS the first joint counts in full
// and the weights are not read. The locations must match `VertexAttribute`.
constexpr std::string_view VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform float uTime;

// The rows of the matrix from the mesh's space to the world's, as columns: multiply it from the right.
#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uRows[3 * MAX_JOINTS];
mat3x4 joint(float index) {
    int row = 3 * int(index);
    return mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
}
mat3x4 toWorld() {
#ifdef BLENDS_JOINTS
    return joint(aJoints.x) * aWeights.x + joint(aJoints.y) * aWeights.y + joint(aJoints.z) * aWeights.z +
           joint(aJoints.w) * aWeights.w;
#else
    return joint(aJoints.x);
#endif
}
#else
uniform vec4 uRows[3];
mat3x4 toWorld() { return mat3x4(uRows[0], uRows[1], uRows[2]); }
#endif

vec4 clipPosition() { return uViewProjection * vec4(vec4(aPosition, 1.0) * toWorld(), 1.0); }
)";

// Fragment shaders in GLSL ES have no default precision for floats, so it must be set before the
// first one is declared. It has to be highp, because `uTime` is declared in both stages and a
// shared uniform must have the same precision in each. The weights of `luminance` add up to 1, so
// white stays white.
constexpr std::string_view FRAGMENT_PRELUDE = R"(
precision highp float;
uniform sampler2D _MainTex;
uniform float uTime;
out vec4 outColor;
float luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// Figures are low-poly, so all lighting is done a vertex at a time.
const ShaderSource LIT_SOURCE{
    R"(
uniform vec3 uLightDirections[2];
uniform vec3 uLightColors[2];
// The eye's position; with w 0, the direction towards an orthographic camera.
uniform vec4 uEye;
uniform vec4 _Color, _Diffuse, _RimColor, _MainTex_ST;
uniform float _Alpha, _IsNeedRim, _RimPower, _UVSpeed;
out vec4 vColor;
out vec3 vRim;
out vec4 vUv;

const vec3 SKY_AMBIENT = vec3(0.60, 0.62, 0.70);
const vec3 GROUND_AMBIENT = vec3(0.40, 0.36, 0.38);

vec3 lightOn(vec3 normal) {
    vec3 light = mix(GROUND_AMBIENT, SKY_AMBIENT, normal.y * 0.5 + 0.5);
    for (int i = 0; i < 2; ++i) {
        // The light wraps past the edge of the lit side, which keeps facets from turning black.
        light += 0.6 * uLightColors[i] * max(dot(normal, uLightDirections[i]) * 0.75 + 0.25, 0.0);
    }
    return light;
}

void main() {
    mat3x4 rows = toWorld();
    vec3 position = vec4(aPosition, 1.0) * rows;
    gl_Position = uViewProjection * vec4(position, 1.0);

    vec3 normal = vec4(aNormal, 0.0) * rows;
    bool lit = dot(normal, normal) > 0.0;
    normal = lit ? normalize(normal) : normal;
    float facing = abs(dot(normal, normalize(uEye.xyz - position * uEye.w)));
    float rim = lit ? pow(max(1.0 - facing, 0.0001), _RimPower) : 0.0;
    vec3 light = lit ? lightOn(normal) : vec3(1.0);
#ifdef SPIRIT
    vColor = vec4(_Diffuse.rgb * light, 0.55 + 0.45 * rim) * uTint;
    vRim = (_RimColor.rgb + 0.5) * rim;
#else
    vColor = aColor * _Color * uTint * vec4(light, _Alpha);
    vRim = _RimColor.rgb * rim * (0.14 + 0.26 * _IsNeedRim);
#endif

    vUv.xy = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#ifdef TEXTURED
    vUv.zw = aUv;
#else
    // A vertex-coloured model may have no texture coordinates worth the name.
    vUv.zw = aPosition.xy * 0.5;
#endif
    vUv.zw -= fract(uTime * _UVSpeed * 0.01);
}
)",
    R"(
uniform sampler2D _FlowTex, _FlowMaskTex;
uniform float _Cutoff;
in vec4 vColor;
in vec3 vRim;
in vec4 vUv;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv.xy);
#ifdef ALPHA_TEST
    if (texel.a < _Cutoff) discard;
#endif
    color *= texel;
#endif
#ifdef FLOW_LIGHT
    vec4 flow = texture(_FlowTex, vUv.zw);
#ifdef FLOW_MASK
    flow.a *= texture(_FlowMaskTex, vUv.xy).r;
#endif
    color.rgb += flow.rgb * flow.a;
#endif
    color.rgb += vRim;
#ifdef PREMULTIPLY
    color.rgb *= color.a;
#endif
    outColor = color;
}
)"};

// OWN_SPEED and MULTIPLY are no feature bits; they can only come from a shader's own defines.
// `fract` keeps the scroll below one texture width, so coordinates stay precise as time grows:
// time 10 at speed 0.25 gives 2.5, a shift of 0.5. The alpha test comes after the vertex colour
// and tint are multiplied in, so fading an object can push it under the cutoff, whereas LIT_SOURCE
// tests the texel alone. MULTIPLY fades towards white, which changes nothing in a multiplying
// blend: colour 0.2 at alpha 0.25 becomes 0.8.
const ShaderSource UNLIT_SOURCE{
    R"(
#ifndef OWN_SPEED
#define OWN_SPEED 0.0
#endif
uniform vec4 _Color, _TintColor, _MainTex_ST;
uniform float _uvSpeed;
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = clipPosition();
    vColor = aColor * _Color * _TintColor * uTint;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vUv.x -= fract(uTime * (_uvSpeed + OWN_SPEED));
}
)",
    R"(
uniform float _Cutoff;
in vec4 vColor;
in vec2 vUv;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef ALPHA_TEST
    if (color.a < _Cutoff) discard;
#endif
#ifdef PREMULTIPLY
    color.rgb *= color.a;
#endif
#ifdef MULTIPLY
    color.rgb = mix(vec3(1.0), color.rgb, color.a);
#endif
    outColor = color;
}
)"};

// `aInk` is a code: 1 gives `vInk` (1, 0), a gray picture; 2 gives (0, 1), a glyph; other values
// give a plain picture. Glyphs and pictures can thus share one draw, each quad choosing its
// texture. Shift 300 is fetched from column 44 of row 1, as 256 lie in a row. The mask scales
// alpha only; its v is flipped because the world's y goes up while a picture's rows go down, and
// the `max` keeps an empty rectangle from dividing by zero.
const ShaderSource WIDGET_SOURCE{
    R"(
layout(location = 6) in float aInk;
out vec4 vColor;
out vec2 vUv;
// How gray, and how much of a glyph.
flat out vec2 vInk;
#ifdef MASKED
out vec2 vWorld;
#endif
#ifdef SHIFTED
layout(location = 7) in float aShift;
uniform highp sampler2D uShifts;
#endif

vec3 placed() {
#ifdef SHIFTED
    int shift = int(aShift);
    return aPosition + texelFetch(uShifts, ivec2(shift % SHIFTS_A_ROW, shift / SHIFTS_A_ROW), 0).xyz;
#else
    return aPosition;
#endif
}

void main() {
    gl_Position = uViewProjection * vec4(vec4(placed(), 1.0) * toWorld(), 1.0);
#ifdef MASKED
    vWorld = (vec4(placed(), 1.0) * toWorld()).xy;
#endif
    vColor = aColor * uTint;
    vUv = aUv;
    vInk = vec2(equal(vec2(aInk), vec2(1.0, 2.0)));
#ifdef GRAY
    vInk.x = 1.0;
#endif
}
)",
    R"(
uniform sampler2D uGlyphs;
in vec4 vColor;
in vec2 vUv;
flat in vec2 vInk;
#ifdef MASKED
// The mask is stretched over this rectangle of the world: left, bottom, right, top.
uniform sampler2D uMask;
uniform vec4 uMaskRect;
in vec2 vWorld;
#endif

void main() {
    vec4 color = vec4(1.0);
#ifdef TEXTURED
    color = texture(_MainTex, vUv);
#endif
#ifdef GLYPHS
    color = vInk.y > 0.5 ? texture(uGlyphs, vUv) : color;
#endif
    color *= vColor;
#ifdef MASKED
    vec2 maskUv = (vWorld - uMaskRect.xy) / max(uMaskRect.zw - uMaskRect.xy, vec2(1e-6));
    color.a *= texture(uMask, vec2(maskUv.x, 1.0 - maskUv.y)).a;
#endif
    outColor = vec4(mix(color.rgb, vec3(luminance(color.rgb)), vInk.x), color.a);
}
)"};

// Bends what lies behind it, as far as its texture is opaque.
const ShaderSource HEAT_SOURCE{
    R"(
out vec4 vClip;
out vec3 vUv;

void main() {
    gl_Position = vClip = clipPosition();
    vUv = vec3(aUv, aColor.a * uTint.a);
}
)",
    R"(
uniform sampler2D uBackdrop;
in vec4 vClip;
in vec3 vUv;

void main() {
    float heat = texture(_MainTex, vUv.xy).a * vUv.z;
    vec2 bend = sin(vUv.yx * 24.0 + uTime * 9.0) * 0.008 * heat;
    outColor = vec4(texture(uBackdrop, vClip.xy / vClip.w * 0.5 + 0.5 + bend).rgb, min(heat * 4.0, 1.0));
}
)"};

// Drawn on a quad that fills the screen, whose "world" positions are the directions in which its corners are seen.
const ShaderSource SKY_SOURCE{
    R"(
out vec3 vDirection;

void main() {
    gl_Position = vec4(aPosition, 1.0);
    vDirection = vec4(aPosition, 1.0) * toWorld();
}
)",
    R"(
uniform vec4 _Color;
in vec3 vDirection;

void main() {
    const float PI = 3.14159265;
    vec3 direction = normalize(vDirection);
    vec2 uv = vec2(atan(direction.x, direction.z) / (2.0 * PI) + 0.5, acos(direction.y) / PI);
    outColor = vec4(textureLod(_MainTex, uv, 0.0).rgb * _Color.rgb, 1.0);
}
)"};

}  // namespace jade
