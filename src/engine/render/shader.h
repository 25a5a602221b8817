#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace jade {

/// The order in which materials are drawn.
namespace RenderQueue {
/// Below `GEOMETRY` lie the flat layers of a map. They ignore the depth buffer and are painted from the lowest up.
inline constexpr int GROUND = 1000;
inline constexpr int GEOMETRY = 2000;
inline constexpr int ALPHA_TEST = 2450;
/// From here on things are drawn from back to front.
inline constexpr int TRANSPARENT = 3000;
}  // namespace RenderQueue

/// The numbers are those of the material properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor : uint8_t {
    Zero = 0,
    One = 1,
    SrcColor = 3,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    OneMinusSrcAlpha = 10,
};

struct RenderState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullBack = true;
    int queue = RenderQueue::GEOMETRY;

    bool blends() const { return source != BlendFactor::One || destination != BlendFactor::Zero; }
};

struct ShaderSource;

/// One of the built-in shaders. They live as long as the process, so plain pointers to them are kept and compared.
struct Shader {
    std::string_view name;
    const ShaderSource* source;
    /// Preprocessor lines that pick this shader out of its source.
    std::string_view defines;
    RenderState state;

    /// Null when there is no shader of that name.
    static const Shader* find(std::string_view name);
    static std::span<const Shader> all();
};

}  // namespace jade
