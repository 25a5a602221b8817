/*
 * Holds the fixed table of built-in shaders and the values that properties have until they are
 * set. Each entry joins a name to a shared source, the defines that pick a variant of it, and a
 * render state, so several names may differ in nothing but their state. Lookups return pointers
 * into the table itself, which is constant and lasts as long as the process, so they can be kept
 * and compared.
 */
#include "engine/render/shader.h"

#include "engine/render/gl/shader_source.h"

namespace jade {
namespace {

using enum BlendFactor;

// Tests depth but does not write it: solid things in front still hide the surface, while blended
// ones behind each other all show. Back faces are drawn too.
constexpr RenderState blended(BlendFactor source, BlendFactor destination) {
    return {source, destination, true, false, false, RenderQueue::TRANSPARENT};
}

// Without any depth test, only the order of drawing decides what is on top. The two map layers use
// queues 1000 and 1500, so the second covers the first.
constexpr RenderState flat(int queue) {
    return {SrcAlpha, OneMinusSrcAlpha, false, false, false, queue};
}

constexpr RenderState SOLID{};
// It does not blend, so it can write depth like a solid. Queue 2450 puts it after the solids at
// 2000 and before the blended things at 3000.
constexpr RenderState CUT_OUT{.cullBack = false, .queue = RenderQueue::ALPHA_TEST};
// Unlike the other blended states it writes depth and culls back faces, so the nearer parts of a
// model hide farther ones drawn after them.
constexpr RenderState SPIRIT{SrcAlpha, OneMinusSrcAlpha, true, true, true, RenderQueue::TRANSPARENT};
// The destination is kept whole, so this can only brighten: 0.4 at alpha 0.5 over 0.3 gives 0.5.
constexpr RenderState ADDITIVE = blended(SrcAlpha, One);
constexpr RenderState ALPHA_BLENDED = blended(SrcAlpha, OneMinusSrcAlpha);
constexpr RenderState OVERLAY = flat(RenderQueue::TRANSPARENT);
// Overwrites what is there, alpha included, and ignores depth.
constexpr RenderState PICTURE{One, Zero, false, false, false};

constexpr std::string_view ALPHA_TEST = "#define ALPHA_TEST\n";
// Goes with the two blended entries whose source factor is `One`, where blending itself no longer
// multiplies the colour by its alpha.
constexpr std::string_view PREMULTIPLY = "#define PREMULTIPLY\n";

constexpr Shader SHADERS[] = {
    {"Tavel/Mesh/MeshStandard", &LIT_SOURCE, "", SOLID},
    {"Tavel/Mesh/MeshStandarAlphaTest", &LIT_SOURCE, ALPHA_TEST, CUT_OUT},
    {"Tavel/Mesh/MeshStandarAlphaTestR", &LIT_SOURCE, ALPHA_TEST, CUT_OUT},
    {"Tavel/Rim/RimNormalUI", &LIT_SOURCE, "#define SPIRIT\n", SPIRIT},
    {"Standard", &LIT_SOURCE, "", SOLID},
    {"Mobile/Bumped Specular", &LIT_SOURCE, "", SOLID},
    {"Mobile/Particles/VertexLit Blended", &LIT_SOURCE, "", ALPHA_BLENDED},

    {"Tavel/Map/StandardAndShadow", &UNLIT_SOURCE, "", flat(RenderQueue::GROUND)},
    {"Tavel/Map/MapTransport", &UNLIT_SOURCE, "", flat(RenderQueue::GROUND + 500)},

    {"Mobile/Particles/Additive", &UNLIT_SOURCE, "", ADDITIVE},
    {"Mobile/Particles/Alpha Blended", &UNLIT_SOURCE, "", ALPHA_BLENDED},
    {"Particles/Additive", &UNLIT_SOURCE, "", ADDITIVE},
    {"Particles/Additive (Soft)", &UNLIT_SOURCE, PREMULTIPLY, blended(One, OneMinusSrcColor)},
    {"Particles/Alpha Blended", &UNLIT_SOURCE, "", ALPHA_BLENDED},
    {"Particles/Alpha Blended Premultiply", &UNLIT_SOURCE, PREMULTIPLY, blended(One, OneMinusSrcAlpha)},
    {"Particles/Multiply", &UNLIT_SOURCE, "#define MULTIPLY\n", blended(Zero, SrcColor)},
    {"Shader Forge/fx_tuowei", &UNLIT_SOURCE, "", ADDITIVE},
    {"Tavel/UVMove", &UNLIT_SOURCE, "", ADDITIVE},
    {"Tavel/Flow/FlowLight", &UNLIT_SOURCE, "#define OWN_SPEED 0.5\n", ADDITIVE},
    {"Unlit/Transparent", &UNLIT_SOURCE, "", ALPHA_BLENDED},
    {"Unlit/Transparent Cutout", &UNLIT_SOURCE, ALPHA_TEST, CUT_OUT},
    {"Tavel/HotRefractor", &HEAT_SOURCE, "", ALPHA_BLENDED},
    {"Xffect/heat_distortion", &HEAT_SOURCE, "", ALPHA_BLENDED},
    {"Mobile/Skybox", &SKY_SOURCE, "", PICTURE},

    {"Tavel/Unlit/Transparent Colored", &WIDGET_SOURCE, "", OVERLAY},
    {"Unlit/Transparent Colored", &WIDGET_SOURCE, "", OVERLAY},
    {"Tavel/UI/Default Grey", &WIDGET_SOURCE, "#define GRAY\n", OVERLAY},

    {"Image/Copy", &COPY_SOURCE, "", PICTURE},
    {"Image/PassThrough", &PASS_THROUGH_SOURCE, "", PICTURE},
    {"Image/Distort", &DISTORT_SOURCE, "", PICTURE},
    {"Tavel/BlurEffect", &BLUR_SOURCE, "", PICTURE},
    {"Tavel/RadialBlurShader1", &RADIAL_BLUR_SOURCE, "", PICTURE},
    {"Tavel/GrayScale", &GRAY_SCALE_SOURCE, "", PICTURE},
    {"Tavel/WaterWaveEffect", &WATER_WAVE_SOURCE, "", OVERLAY},
};

}  // namespace

const Shader* Shader::find(std::string_view name) {
    // Names must match exactly, case included, and the first match wins, so a second entry of the
    // same name would never be found.
    for (const Shader& shader : SHADERS) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

std::span<const Shader> Shader::all() {
    return SHADERS;
}

// Single numbers sit in x, where `getFloat` reads them: "_Cutoff" gives 0.5 and "_Alpha" gives 1.
Vec4 propertyDefault(std::string_view name) {
    static const std::pair<std::string_view, Vec4> defaults[] = {
        {"_Color", Vec4(1)},
        {"_TintColor", Vec4(1)},
        {"_Diffuse", Vec4(1)},
        {"_Alpha", Vec4(1, 0, 0, 0)},
        {"_Cutoff", Vec4(0.5f, 0, 0, 0)},
        {"_RimColor", Vec4(1, 0.94f, 0.8f, 1)},
        {"_RimPower", Vec4(2.5f, 0, 0, 0)},
        {"_startPos", Vec4(0.5f, 0.5f, 0, 0)},
        {"_totalFactor", Vec4(1, 0, 0, 0)},
    };
    // Listed names come before the suffix rule. "_MainTex_ST" is not listed and gets scale 1, 1
    // and offset 0, 0; the zero that other unknown names get would shrink the picture to a single
    // point.
    for (const auto& [known, value] : defaults) {
        if (known == name) return value;
    }
    // A texture's scale and offset.
    return name.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
}

}  // namespace jade
