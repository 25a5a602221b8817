/*
 * Holds the shaders that redraw a picture with an effect, all on one vertex stage that passes on
 * texture coordinates and a tinted colour. Most effects shift the place where `_MainTex` is read,
 * or average several reads. The sources use `clipPosition`, `_MainTex`, `uTime` and `outColor`
 * without declaring them, so they must be compiled behind text that does.
 */
#include "engine/render/gl/shader_source.h"

namespace jade {
namespace {

// `vColor` carries the tint, but a fragment stage has to declare and multiply it; of those below,
// only the water wave does.
constexpr std::string_view PICTURE_VERTEX = R"(
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = clipPosition();
    vUv = aUv;
    vColor = aColor * uTint;
}
)";

}  // namespace

// Writes the texel as it is, alpha included, so neither vertex colour nor tint has an effect.
const ShaderSource COPY_SOURCE{PICTURE_VERTEX, R"(
in vec2 vUv;

void main() { outColor = texture(_MainTex, vUv); }
)"};

// Each of the four taps falls between four texels, and so averages them for free.
const ShaderSource BLUR_SOURCE{PICTURE_VERTEX, R"(
uniform float _BlurRadius;
in vec2 vUv;

void main() {
    vec2 reach = (_BlurRadius - 0.25) / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(reach.x, -reach.y);
    outColor = 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                       texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}
)"};

// Averages five reads on the way to the centre, the first at the pixel itself. With a factor of
// 0.1 the last lies 0.4 of the way there. At the centre the stride is zero, so the picture stays
// sharp.
const ShaderSource RADIAL_BLUR_SOURCE{PICTURE_VERTEX, R"(
uniform float _BlurFactor;
uniform vec4 _BlurCenter;
in vec2 vUv;

void main() {
    const int TAPS = 5;
    vec2 stride = (_BlurCenter.xy - vUv) * _BlurFactor;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS; ++i) sum += texture(_MainTex, vUv + stride * float(i));
    outColor = sum / float(TAPS);
}
)"};

// On a camera, a ring of waves that spreads from a point. On a widget with a mask, a texture that streams through it.
const ShaderSource WATER_WAVE_SOURCE{PICTURE_VERTEX, R"(
uniform sampler2D _FlowMaskTex;
uniform vec4 _startPos;
uniform float _distanceFactor, _timeFactor, _totalFactor, _waveWidth, _curWaveDis;
uniform float _IsMoveDirByX, _IsMoveDirByY, _IsTwoTexture, _alpha, _uvSpeed;
in vec2 vUv;
in vec4 vColor;

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 away = (vUv - _startPos.xy) * vec2(size.x / size.y, 1.0);
    float reach = length(away);
    float wave = sin(reach * _distanceFactor + uTime * _timeFactor) * _totalFactor * 0.01;
    float inRing = clamp(1.0 - abs(_curWaveDis - reach) / max(_waveWidth, 0.0001), 0.0, 1.0);
    vec2 uv = vUv + away / max(reach, 0.0001) * wave * inRing;
#ifdef FLOW_MASK
    vec4 mask = texture(_FlowMaskTex, vUv);
    uv = fract(uv + vec2(_IsMoveDirByX, _IsMoveDirByY) * uTime * _uvSpeed);
    outColor = texture(_MainTex, uv) * vColor * vec4(1.0, 1.0, 1.0, mask.r * mask.a);
#else
    // With two textures, the calm picture shows through the rippled one.
    outColor = mix(texture(_MainTex, uv), texture(_MainTex, vUv), _IsTwoTexture * (1.0 - _alpha)) * vColor;
#endif
}
)"};

// An amount of 0 keeps the colours and 1 leaves pure luminance; alpha passes through unchanged.
const ShaderSource GRAY_SCALE_SOURCE{PICTURE_VERTEX, R"(
uniform float _LuminosityAmount;
in vec2 vUv;

void main() {
    vec4 color = texture(_MainTex, vUv);
    outColor = vec4(mix(color.rgb, vec3(luminance(color.rgb)), _LuminosityAmount), color.a);
}
)"};

// Sucks the picture towards a point, roughened by noise.
const ShaderSource PASS_THROUGH_SOURCE{PICTURE_VERTEX, R"(
uniform sampler2D _NoiseTex;
uniform vec4 _DistortCenter;
uniform float _DistortFactor, _DistortStrength;
in vec2 vUv;

void main() {
    vec2 away = vUv - _DistortCenter.xy;
    float reach = max(length(away), 0.0001);
    vec2 pull = away / reach * _DistortFactor * (1.0 - reach);
    vec2 roughness = texture(_NoiseTex, vUv).xy * away * _DistortStrength;
    outColor = texture(_MainTex, vUv + pull - roughness);
}
)"};

// `fract` repeats the scrolling noise whatever the texture's wrap mode. Noise of 0.5 at strength
// 0.1 moves the read by 0.05 where the mask's alpha is 1, and not at all where it is 0.
const ShaderSource DISTORT_SOURCE{PICTURE_VERTEX, R"(
uniform sampler2D _NoiseTex, _MaskTex;
uniform float _DistortTimeFactor, _DistortStrength;
in vec2 vUv;

void main() {
    vec2 noise = texture(_NoiseTex, fract(vUv - uTime * _DistortTimeFactor)).xy;
    outColor = texture(_MainTex, vUv + noise * _DistortStrength * texture(_MaskTex, vUv).a);
}
)"};

}  // namespace jade
