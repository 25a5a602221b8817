#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace jade {

/// GLSL for one family of shaders. Uniforms named "u..." are the renderer's; those named "_..." are material
/// properties, each a float, a vec4 or a sampler.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// Each combination that gets drawn is compiled as a program of its own, with the bits' names defined, because a
/// software rasteriser pays for both sides of a branch.
namespace ShaderFeature {
inline constexpr uint32_t TEXTURED = 1 << 0;
inline constexpr uint32_t FLOW_LIGHT = 1 << 1;
inline constexpr uint32_t ALPHA_TEST = 1 << 2;
inline constexpr uint32_t PREMULTIPLY = 1 << 3;
inline constexpr uint32_t FLOW_MASK = 1 << 4;
inline constexpr uint32_t SKINNED = 1 << 5;
inline constexpr uint32_t GLYPHS = 1 << 6;
inline constexpr uint32_t BLENDS_JOINTS = 1 << 7;
inline constexpr uint32_t MASKED = 1 << 8;
/// Quads whose vertices take a shift from their buffer.
inline constexpr uint32_t SHIFTED = 1 << 9;
inline constexpr std::string_view NAMES[] = {"TEXTURED", "FLOW_LIGHT", "ALPHA_TEST",    "PREMULTIPLY", "FLOW_MASK",
                                             "SKINNED",  "GLYPHS",     "BLENDS_JOINTS", "MASKED",      "SHIFTED"};
}  // namespace ShaderFeature

/// The attribute locations, as `VERTEX_PRELUDE` declares them.
namespace VertexAttribute {
enum : unsigned { POSITION, NORMAL, UV, COLOR, JOINTS, WEIGHTS, INK, SHIFT };
}

/// A buffer's shifts lie in a texture this many to a row.
inline constexpr int SHIFTS_A_ROW = 256;

/// What stands before every vertex and every fragment shader.
extern const std::string_view VERTEX_PRELUDE;
extern const std::string_view FRAGMENT_PRELUDE;

extern const ShaderSource LIT_SOURCE;
extern const ShaderSource UNLIT_SOURCE;
extern const ShaderSource WIDGET_SOURCE;
extern const ShaderSource HEAT_SOURCE;
extern const ShaderSource SKY_SOURCE;

extern const ShaderSource COPY_SOURCE;
extern const ShaderSource BLUR_SOURCE;
extern const ShaderSource RADIAL_BLUR_SOURCE;
extern const ShaderSource WATER_WAVE_SOURCE;
extern const ShaderSource GRAY_SCALE_SOURCE;
extern const ShaderSource PASS_THROUGH_SOURCE;
extern const ShaderSource DISTORT_SOURCE;

/// What a property is in a material that does not set it.
Vec4 propertyDefault(std::string_view name);

}  // namespace jade
